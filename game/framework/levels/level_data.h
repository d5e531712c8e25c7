#pragma once

#include "game/framework/config/level_ids.h"

namespace zestivo {

/// One authored level: which mini-game it is, and which of that game's layouts.
struct LevelData {
  LevelIDs levelId{};
  MiniGameTypes miniGameType{};
  int miniGameLevel = 0;
};

}  // namespace zestivo
