#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::wheel_of_fortune {

/// Every game of the host's table that has tools gets a mega wheel of its own.
MiniGameTemplate Template();

}  // namespace zestivo::wheel_of_fortune
