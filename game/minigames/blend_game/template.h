#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::blend_game {

/// Hold a finger down to push each food into the blender, until the last one is a smoothie.
MiniGameTemplate Template();

}  // namespace zestivo::blend_game
