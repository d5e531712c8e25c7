#pragma once

#include "engine/core/color.h"
#include "game/minigames/pull_the_pin_peppers/money_bale.h"

namespace zestivo::pull_the_pin_peppers {

/// What the hopper can hold: peppers, then junk.
enum class Thing { RedBell, YellowBell, GreenBell, PurpleBell, RedChili, GreenChili, Stone, Can, Boot };

Color ColorOf(Thing thing);
/// Ready to fall, in the plane z = 0.
MoneyBale& AddThing(Node& level, Thing thing, Vec2 place);

}  // namespace zestivo::pull_the_pin_peppers
