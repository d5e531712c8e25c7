#pragma once

#include "game/minigames/pull_the_pin_peppers/levels.h"

namespace zestivo::pull_the_pin_peppers {

inline constexpr float kCounterTop = 0.5f;

/// The stand that carries the hopper, the barn behind the kid, and the fields behind the bin.
void AddFarm(Node& level, const Layout& layout);

}  // namespace zestivo::pull_the_pin_peppers
