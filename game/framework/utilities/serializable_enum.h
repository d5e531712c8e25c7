#pragma once

#include <span>
#include <stdexcept>

namespace zestivo {

/// A member of an enumeration, kept as its place in the list of members, which need not be its number.
template <class Enum>
class SerializableEnum {
 public:
  /// `members` lists the enumeration in the order of its declaration, and must outlive this value.
  SerializableEnum(std::span<const Enum> members, size_t index) : _members(members), _index(index) {}

  operator Enum() const {
    if (_index >= _members.size()) throw std::out_of_range("The enumeration has no member at that index");
    return _members[_index];
  }

 private:
  std::span<const Enum> _members;
  size_t _index;
};

}  // namespace zestivo
