#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "game/minigames/shared/pick_and_place/sorting_board.h"

namespace zestivo::pick_and_place {

inline bool Solves(SortingBoard board, const std::vector<std::pair<int, int>>& moves) {
  for (const auto& [from, to] : moves) {
    if (!board.CanMove(from, to)) return false;
    board.Move(from, to);
  }
  return board.IsWon();
}

/// Visits every state that a player can reach from the start, breadth first, and shows a way to the win from each.
/// The order within a group makes no difference to the rules, so states that differ only in it are visited once.
/// Gives the number of states visited.
inline size_t ExpectSortableFromEveryReachableState(const SortingBoard& start) {
  constexpr size_t kMostStates = 300'000;
  std::set<std::vector<int>> seen{start.Canonical()};
  std::deque<SortingBoard> queue{start};
  while (!queue.empty()) {
    const SortingBoard board = queue.front();
    queue.pop_front();
    if (!board.IsWon() && !Solves(board, board.Solution())) {
      ADD_FAILURE() << "No way to the win after " << seen.size() << " states";
      return seen.size();
    }
    for (int from = 0; from < std::ssize(board.pieces); ++from) {
      for (int to = 0; to < std::ssize(board.pieces); ++to) {
        if (!board.CanMove(from, to)) continue;
        SortingBoard next = board;
        next.Move(from, to);
        if (seen.insert(next.Canonical()).second) queue.push_back(std::move(next));
      }
    }
    if (seen.size() > kMostStates) {
      ADD_FAILURE() << "More than " << kMostStates << " states";
      return seen.size();
    }
  }
  return seen.size();
}

}  // namespace zestivo::pick_and_place
