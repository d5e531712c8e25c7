#pragma once

#include <unordered_map>

#include "engine/core/object.h"

namespace zestivo {

/// Something that drawing keeps for each of many objects, until that object is gone or the keeper forgets it.
template <class Entry>
class ObjectCache {
 public:
  /// Makes the entry on first use. It stays at its address until it is dropped.
  Entry& operator[](const Object& owner) {
    const ObjectId id = owner.Id();
    return _entries[uint64_t{id.slot} << 32 | id.generation];
  }

  void DropDead() {
    DropDeadAnd([](const Entry&) { return false; });
  }
  /// Drops too the entries for which `forget` is true.
  template <class Forget>
  void DropDeadAnd(Forget forget) {
    std::erase_if(_entries, [&](const auto& entry) {
      return forget(entry.second) || !ObjectId{uint32_t(entry.first >> 32), uint32_t(entry.first)}.IsAlive();
    });
  }

  template <class Visit>
  void ForEach(Visit visit) {
    for (auto& [id, entry] : _entries) visit(entry);
  }

  int Count() const { return static_cast<int>(_entries.size()); }

 private:
  std::unordered_map<uint64_t, Entry> _entries;
};

}  // namespace zestivo
