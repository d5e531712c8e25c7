#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::sort_peppers {

/// A greenhouse potting bench, where mixed-up peppers are carried between crates until each crate holds one kind.
MiniGameTemplate Template();

}  // namespace zestivo::sort_peppers
