#pragma once

#include "game/minigames/pull_the_pin_peppers/bales/levels.h"

namespace zestivo::pull_the_pin_peppers::bales {

/// The steel-framed case with its walls and spouts; not its pins, nor what it holds.
void AddCashCase(Node& level, const Layout& layout);

}  // namespace zestivo::pull_the_pin_peppers::bales
