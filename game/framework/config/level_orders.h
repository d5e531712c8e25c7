#pragma once

#include <vector>

#include "game/framework/config/level_ids.h"

namespace zestivo {

/// The order of levels, with the micro-game numbers of each position.
struct LevelOrders {
  std::vector<LevelIDs> levels;
  std::vector<int> frontMicroGames;
  std::vector<int> endMicroGames;

  static LevelOrders BuiltIn();
  /// An entry is a level's name between optional front and end numbers, such as `12Ab3`; a missing number is -1.
  /// Nothing when any entry names no level.
  static std::optional<LevelOrders> Parse(const std::vector<std::string>& entries);
};

}  // namespace zestivo
