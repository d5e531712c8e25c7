#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::hot_balls {

/// A cross-section of garden earth: dig tunnels with a finger so that the glowing pepper balls roll down into the
/// chef's pot in the cellar below.
MiniGameTemplate Template();

}  // namespace zestivo::hot_balls
