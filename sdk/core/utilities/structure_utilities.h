#pragma once

#include <utility>

namespace zestivo::sdk::StructureUtilities {

/// Holds a value, so that several holders of a pointer to it can share and change it.
template <class T>
class AsRefWrapped {
 public:
  AsRefWrapped(T value) : Value(std::move(value)) {}

  operator const T&() const { return Value; }
  void Set(T value) { Value = std::move(value); }

  T Value;
};

}  // namespace zestivo::sdk::StructureUtilities
