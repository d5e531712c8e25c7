#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::hot_paint {

/// "Spice It Up!": drag the spray can over a crate of pale peppers until they are painted.
MiniGameTemplate Template();

}  // namespace zestivo::hot_paint
