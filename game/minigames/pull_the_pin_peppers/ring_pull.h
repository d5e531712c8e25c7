#pragma once

#include "game/minigames/pull_the_pin_peppers/levels.h"
#include "game/minigames/pull_the_pin_peppers/pin.h"

namespace zestivo::pull_the_pin_peppers {

/// A golden pin that can be dragged by its ring or its shaft. The handle's node is the middle of the ring.
Pin& AddRingPull(Node& level, const PinPlace& place);

}  // namespace zestivo::pull_the_pin_peppers
