#pragma once

#include "game/minigames/pull_the_pin_peppers/pin_suitcase.h"

namespace zestivo::pull_the_pin_peppers {

/// A dustbin that stands at that place, and rattles, puffs and exclaims at whatever lands in it.
PinSuitcase& AddBin(Node& level, Vec3 place, Animator& personAnimator);

}  // namespace zestivo::pull_the_pin_peppers
