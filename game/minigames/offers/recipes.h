#pragma once

#include "game/framework/hosting/micro_game_manager.h"

namespace zestivo::offers {

/// The item in the spotlight, under a padlock. Number 1 in the level order.
MicroGameRecipe SashimiRecipe();
/// A present that shakes, and bursts open. Number 2 in the level order.
MicroGameRecipe MysteryBoxRecipe();

}  // namespace zestivo::offers
