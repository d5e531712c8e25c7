#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::swap_peppers {

/// A market stall's drying ropes, where mixed-up peppers are swapped two at a time until each hangs on its colour.
MiniGameTemplate Template();

}  // namespace zestivo::swap_peppers
