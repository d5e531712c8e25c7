#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::throw_halo {

/// "Shoot The Pepper": pull the slingshot back and land three peppers in the eater's mouth.
MiniGameTemplate Template();

}  // namespace zestivo::throw_halo
