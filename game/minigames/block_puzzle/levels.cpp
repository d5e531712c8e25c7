#include "game/minigames/block_puzzle/levels.h"

namespace zestivo::block_puzzle {
namespace {

constexpr BlockOrientation H = BlockOrientation::Horizontal;
constexpr BlockOrientation V = BlockOrientation::Vertical;

Piece PigAt(int column, int row) { return {V, 1, column, row, true}; }

}  // namespace

// Pieces as {orientation, size, column, row}; the pig comes first. Each solution is one of the shortest.
const std::vector<Layout>& Layouts() {
  static const std::vector<Layout> layouts{
      // Two bales across the pig's way, and a tall one to lift aside first.
      {.board = {{PigAt(1, 0), {H, 2, 1, 2}, {V, 2, 3, 1}, {H, 2, 0, 4}}},
       .solution = {{2, 3, 0}, {1, 2, 2}, {3, 2, 4}}},
      // A crowded corner: the little bale at the front has to make room twice.
      {.board = {{PigAt(3, 0),
                  {H, 2, 1, 2},
                  {H, 2, 2, 3},
                  {V, 2, 2, 0},
                  {V, 2, 0, 1},
                  {V, 1, 0, 0},
                  {H, 2, 2, 4},
                  {V, 2, 0, 3},
                  {V, 1, 1, 4}}},
       .solution = {{1, 2, 2}, {8, 1, 0}, {1, 1, 2}, {2, 1, 3}, {6, 1, 4}}},
      // A full loft: the way opens only after a bale is first pushed in front of the pig.
      {.board = {{PigAt(0, 0),
                  {H, 2, 2, 1},
                  {H, 1, 1, 0},
                  {V, 1, 2, 0},
                  {H, 2, 0, 2},
                  {V, 1, 3, 2},
                  {H, 3, 1, 3},
                  {H, 2, 1, 4},
                  {H, 1, 2, 2},
                  {H, 1, 0, 4}}},
       .solution = {{1, 0, 1}, {5, 3, 0}, {1, 2, 1}, {7, 2, 4}, {8, 3, 2}, {4, 1, 2}, {9, 1, 4}}},
  };
  return layouts;
}

}  // namespace zestivo::block_puzzle
