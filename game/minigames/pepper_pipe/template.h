#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::pepper_pipe {

/// The sauce works' pipe wall: turn the tiles until the pipeline runs from the tank to the tap.
MiniGameTemplate Template();

}  // namespace zestivo::pepper_pipe
