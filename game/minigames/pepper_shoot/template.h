#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::pepper_shoot {

/// "Soak The Ducks!": a shooting stand at the fair, where a water cannon knocks pepper-headed ducks off the waves.
MiniGameTemplate Template();

}  // namespace zestivo::pepper_shoot
