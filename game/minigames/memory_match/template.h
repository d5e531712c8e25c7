#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::memory_match {

/// A memory game on the table of a cosy game room: find the pepper pairs among the cards, and feed them to the eater.
MiniGameTemplate Template();

}  // namespace zestivo::memory_match
