#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::sun_bed_sorting {

/// Peppers in sunglasses are sorted onto the sun beds of a beach, three of a colour to each group of beds. A second
/// game of the same kind as `sort_peppers::Template()`, played by its name.
MiniGameTemplate Template();

}  // namespace zestivo::sun_bed_sorting
