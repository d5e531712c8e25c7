#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::fly_board_river {

/// Ride a flyboard down a river, steering through the hoops and round the rocks. A second game of the kind that the
/// running game heads, played by its name.
MiniGameTemplate Template();

}  // namespace zestivo::fly_board_river
