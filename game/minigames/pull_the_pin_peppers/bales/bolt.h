#pragma once

#include "game/minigames/pull_the_pin_peppers/bales/pull_the_pin.h"
#include "game/minigames/pull_the_pin_peppers/chute.h"

namespace zestivo::pull_the_pin_peppers::bales {

/// A steel bolt with a red knob, which can be dragged by either. The handle's node is the middle of the knob.
PullThePin& AddBolt(Node& level, const PinPlace& place);

}  // namespace zestivo::pull_the_pin_peppers::bales
