#pragma once

#include <vector>

#include "game/minigames/block_puzzle/board.h"

namespace zestivo::block_puzzle {

/// One slide of the level's solution, for the hint: the piece and the cell where it comes to rest.
struct HintStep {
  int piece = 0;
  int column = 0;
  int row = 0;
};

struct Layout {
  Board board;
  std::vector<HintStep> solution;
};

/// Wa, Wb and Wc.
const std::vector<Layout>& Layouts();

}  // namespace zestivo::block_puzzle
