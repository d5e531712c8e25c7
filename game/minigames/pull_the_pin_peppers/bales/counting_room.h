#pragma once

#include "game/minigames/pull_the_pin_peppers/bales/levels.h"

namespace zestivo::pull_the_pin_peppers::bales {

/// The vault's counting room: a wall of deposit boxes, the round door, and the desk that carries the suitcase and the
/// shredder.
void AddCountingRoom(Node& level, const Layout& layout);

}  // namespace zestivo::pull_the_pin_peppers::bales
