#pragma once

#include <functional>

#include "game/minigames/shared/pick_and_place/object_place.h"
#include "game/minigames/shared/pick_and_place/sorting_board.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {

/// What a player of a sorting board looks at.
struct SortingSight {
  std::function<pick_and_place::SortingBoard()> board;
  /// In the order of the board's places.
  std::function<std::vector<Ref<pick_and_place::ObjectPlace>>()> places;
  std::function<bool()> isWon;
};

/// Works out the moves that sort the board, then carries each piece to its place and waits there a moment before
/// letting go, so that the place has taken it.
Routine PlaySorting(Finger& finger, const MiniGameManager& game, SortingSight sight);

}  // namespace zestivo::autoplay
