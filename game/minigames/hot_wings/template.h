#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::hot_wings {

/// "Sauce The Chickens!": drag the bottle over the bowl of wings and pour until the heat chart is full.
MiniGameTemplate Template();

}  // namespace zestivo::hot_wings
