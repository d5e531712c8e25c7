/*
 * Declares the function that hands over the template describing this minigame.
 */
#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::collect_seeds {

MiniGameTemplate Template();

}  // namespace zestivo::collect_seeds
