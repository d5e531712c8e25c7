#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::eating_contest {

/// A pepper eating contest at the county fair: tap left or right to feed the eater the pepper it asks for, in time.
MiniGameTemplate Template();

}  // namespace zestivo::eating_contest
