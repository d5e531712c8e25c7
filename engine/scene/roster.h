#pragma once

#include <algorithm>
#include <vector>

namespace zestivo {

/// The members of one system, in the order they joined. Members may join and leave during a walk: those that left are
/// skipped, those that joined wait for the next walk. A member must leave before it is destroyed.
template <class T>
class Roster {
 public:
  void Add(T& member) {
    Compact();
    _members.push_back(&member);
  }

  void Remove(const T& member) {
    const auto found = std::find(_members.rbegin(), _members.rend(), &member);
    if (found == _members.rend()) return;
    *found = nullptr;
    _hasGaps = true;
  }

  template <class Visit>
  void ForEach(Visit&& visit) {
    Compact();
    const Walk walk(_walks);
    for (size_t i = 0, count = _members.size(); i < count; ++i) {
      if (_members[i]) visit(*_members[i]);
    }
  }

 private:
  struct Walk {
    explicit Walk(int& counter) : walks(++counter) {}
    ~Walk() { --walks; }
    int& walks;
  };

  void Compact() {
    if (!_hasGaps || _walks > 0) return;
    std::erase(_members, nullptr);
    _hasGaps = false;
  }

  std::vector<T*> _members;
  int _walks = 0;
  bool _hasGaps = false;
};

}  // namespace zestivo
