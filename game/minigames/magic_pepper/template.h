#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::magic_pepper {

/// "Paint It!": squirt the wizard's potion over a green pepper until the magic has changed it.
MiniGameTemplate Template();

}  // namespace zestivo::magic_pepper
