#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::rolling_pepper {

/// "Swipe & Eat The Peppers": a pallet rolls down a line of wooden rollers in a packing house; swipe the taster's tub
/// along its rail so that it eats the peppers and misses the boots, tins and stones.
MiniGameTemplate Template();

}  // namespace zestivo::rolling_pepper
