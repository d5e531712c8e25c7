#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::collect_peppers {

/// "Eat All Peppers!": drag the broom to sweep a garden full of peppers into the eater's mouth.
MiniGameTemplate Template();

}  // namespace zestivo::collect_peppers
