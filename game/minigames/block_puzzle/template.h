#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::block_puzzle {

/// Straw bales in a hay loft, seen from above: swipe them aside until the pig can trot out of the pen's gate.
MiniGameTemplate Template();

}  // namespace zestivo::block_puzzle
