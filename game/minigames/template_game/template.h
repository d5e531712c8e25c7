#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::template_game {

/// The smallest complete mini-game, to copy for a new one: tap the pepper until it is ripe.
MiniGameTemplate Template();

}  // namespace zestivo::template_game
