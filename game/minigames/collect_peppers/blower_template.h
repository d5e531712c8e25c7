#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::collect_peppers {

/// Blow the peppers across a windy roof terrace to the eater. A second game of the same kind as `Template()`, played
/// by its name.
MiniGameTemplate BlowerTemplate();

}  // namespace zestivo::collect_peppers
