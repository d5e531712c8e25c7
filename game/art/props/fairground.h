#pragma once

#include "game/art/shapes/shape.h"

namespace zestivo::art {

// Things for shows and fairs, as shapes to join into a set. Each faces -z.

/// A pleated curtain that hangs from y = 0 and reaches from x = 0 towards +x. A golden cord gathers it `tieDrop` below
/// its top.
Shape Drape(Vec2 size, float tieDrop, Color cloth);
/// A row of round flaps in two colours that hangs from y = 0, centred along x.
Shape Valance(int flaps, float flapWidth, Color first, Color second);
/// About 1 across, on a string that runs from the origin to its knot.
Shape Balloon(Vec3 knot, Color color);
/// 1 from its middle to each tip.
Shape PlumpStar(Color color);

}  // namespace zestivo::art
