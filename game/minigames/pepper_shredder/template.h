#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::pepper_shredder {

/// "Shred the Pepper!": rub the screen to grate a pepper down to its stem for the cook.
MiniGameTemplate Template();

}  // namespace zestivo::pepper_shredder
