#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::microscope_search {

/// "Heal The Pepper!": press the red button, then steer the injector under the microscope into every sick cell.
MiniGameTemplate Template();

}  // namespace zestivo::microscope_search
