#pragma once

#include "game/minigames/pull_the_pin_peppers/bales/levels.h"
#include "game/minigames/pull_the_pin_peppers/bales/pin_shredder.h"
#include "game/minigames/pull_the_pin_peppers/bales/pin_suitcase.h"

namespace zestivo::pull_the_pin_peppers::bales {

/// Both stand on the desk, whose top is at this height.
inline constexpr float kDeskTop = 0.5f;

/// An open briefcase under its spout, which catches whatever falls on its side of the case.
PinSuitcase& AddSuitcase(Node& level, const Layout& layout);
/// A shredder under its spout, which catches whatever falls on its side of the case.
PinShredder& AddShredder(Node& level, const Layout& layout);

/// Where a bale that is taken away above the suitcase lands.
Node& SuitcaseOpening(const PinSuitcase& suitcase);
/// Where a bale that is taken away above the shredder is torn up.
Node& ShredderMouth(const PinShredder& shredder);

}  // namespace zestivo::pull_the_pin_peppers::bales
