#pragma once

#include "app/options.h"
#include "game/framework/hosting/micro_game_manager.h"
#include "game/framework/levels/level_manager.h"

namespace zestivo {

/// What can be played in the scene.
struct SceneContent {
  std::vector<MiniGameTemplate> miniGames;
  std::vector<MicroGameRecipe> microGames;
  LevelManager::Settings levels;

  /// The shipped games, or the one to be tried. Throws `std::invalid_argument` for an unknown game or variant.
  static SceneContent For(const Options& options);
};

}  // namespace zestivo
