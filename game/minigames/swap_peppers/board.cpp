#include "game/minigames/swap_peppers/board.h"

#include <algorithm>
#include <utility>

namespace zestivo::swap_peppers {

void Board::Swap(int a, int b) {
  std::swap(peppers[a], peppers[b]);
  locked[a] = peppers[a] == ropes[a];
  locked[b] = peppers[b] == ropes[b];
}

bool Board::IsSolved() const {
  return std::ranges::all_of(locked, [](bool isLocked) { return isLocked; });
}

/// Greedy is enough: a swap that locks the pepper in hand never makes the rest harder, and while peppers are free, the
/// balance of colours leaves a free pepper in a slot of each free pepper's colour.
std::vector<std::pair<int, int>> Board::Solution() const {
  Board board = *this;
  std::vector<std::pair<int, int>> moves;
  const int count = static_cast<int>(peppers.size());
  for (int a = 0; a < count; ++a) {
    if (board.locked[a]) continue;
    int partner = -1;
    for (int b = 0; b < count && partner < 0; ++b) {
      if (board.CanSwap(a, b) && board.ropes[b] == board.peppers[a]) partner = b;
    }
    if (partner < 0) return {};
    board.Swap(a, partner);
    moves.emplace_back(a, partner);
    if (!board.locked[a]) --a;  // The pepper that came back still needs a place.
  }
  return moves;
}

}  // namespace zestivo::swap_peppers
