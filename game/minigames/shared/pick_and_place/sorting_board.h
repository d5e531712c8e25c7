#pragma once

#include <utility>
#include <vector>

namespace zestivo::pick_and_place {

/// The rules of a sorting board without the scene. Places come in groups of `groupSize`, one group after another;
/// each is empty (kind 0) or holds a piece of a kind numbered from 1. Any piece that may move goes to any empty
/// place, and the board is won when every group is empty or full of one kind.
struct SortingBoard {
  static constexpr int kEmpty = 0;

  int groupSize = 3;
  std::vector<int> pieces;
  /// A group that fills with one kind keeps its pieces for good.
  bool locksGroups = false;

  int Groups() const { return static_cast<int>(pieces.size()) / groupSize; }
  int GroupOf(int place) const { return place / groupSize; }
  /// Full, and of one kind.
  bool IsFilled(int group) const;
  /// Empty, or filled.
  bool IsComplete(int group) const;
  bool IsLocked(int place) const { return locksGroups && pieces[place] != kEmpty && IsFilled(GroupOf(place)); }
  bool CanMove(int from, int to) const;
  void Move(int from, int to);
  bool IsWon() const;
  /// The moves, one after another, that win the board; empty when it is won already or cannot be.
  std::vector<std::pair<int, int>> Solution() const;
  /// The same for every order of the pieces within their groups, which the rules do not tell apart.
  std::vector<int> Canonical() const;

  bool operator==(const SortingBoard&) const = default;
};

}  // namespace zestivo::pick_and_place
