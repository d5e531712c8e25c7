#pragma once

#include <vector>

#include "game/framework/hosting/micro_game_manager.h"
#include "game/framework/levels/level_data.h"

namespace zestivo {

/// Every mini-game that ships. Of several for one kind, the first plays that kind's levels.
std::vector<MiniGameTemplate> MiniGames();
/// The offers that can open in front of a mini-game.
std::vector<MicroGameRecipe> MicroGames();

/// One for each variant of each kind's first game: variant 0 is the level with the letter a.
std::vector<LevelData> LevelRecordsOf(const std::vector<MiniGameTemplate>& games);

}  // namespace zestivo
