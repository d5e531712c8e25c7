#pragma once

#include "game/framework/config/level_ids.h"

namespace zestivo {

/// No player gets this far: a higher saved level is garbage, and counting on from it could overflow.
inline constexpr int kMaxLevelIndex = 1'000'000'000;

/// One authored level: which mini-game it is, and which of that game's layouts.
struct LevelData {
  LevelIDs levelId{};
  MiniGameTypes miniGameType{};
  int miniGameLevel = 0;
};

}  // namespace zestivo
