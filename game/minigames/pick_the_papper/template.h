/*
 * Declares the function that returns this minigame's description and builders.
 */
#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::pick_the_papper {

MiniGameTemplate Template();

}  // namespace zestivo::pick_the_papper
