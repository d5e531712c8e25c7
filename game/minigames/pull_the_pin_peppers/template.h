/*
 * Offers the hosting framework one function that describes this game.
 */
#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::pull_the_pin_peppers {

MiniGameTemplate Template();

}  // namespace zestivo::pull_the_pin_peppers
