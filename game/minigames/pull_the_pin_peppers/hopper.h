#pragma once

#include "game/minigames/pull_the_pin_peppers/levels.h"

namespace zestivo::pull_the_pin_peppers {

/// The glass-fronted case with its walls and spouts; not its pins, nor what it holds.
void AddHopper(Node& level, const Layout& layout);

}  // namespace zestivo::pull_the_pin_peppers
