#pragma once

#include "game/art/shapes/shape.h"

namespace zestivo::art {

// Riches, as shapes to join. Unless it says otherwise, each is centred on the origin and faces -z.

/// 1 across.
Shape GoldCoin(int sides = 14);
/// Upright and 2 long, with its bow at the top.
Shape GoldenKey();
/// A cut stone, 1 across, with its point down.
Shape Gem(Color color);
/// Stands on y = 0. Equal seeds give equal heaps.
Shape HeapOfCoins(Vec3 radii, int coins, float coinSize, int seed);
/// Marks what opens for a rewarded ad. 1 wide.
Shape VideoBadge();

}  // namespace zestivo::art
