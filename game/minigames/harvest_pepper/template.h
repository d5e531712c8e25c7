#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::harvest_pepper {

/// "Harvest Chili Peppers!": hold and drag the vacuum over the plants, and every pepper goes to the crate of its
/// colour.
MiniGameTemplate Template();

}  // namespace zestivo::harvest_pepper
