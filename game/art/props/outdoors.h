#pragma once

#include "game/art/palette.h"
#include "game/art/shapes/shape.h"

// Things for farms, gardens and fairgrounds, as shapes to join into a set. Each stands on y = 0 and faces -z.
namespace zestivo::art {

/// 3.6 tall.
Shape Tree(Color leaves = kGreen);
/// 2 across.
Shape Bush(Color leaves = kGreen);
/// 3 across, centred on the origin.
Shape Cloud();
/// 0.6 tall.
Shape Flower(Color petals);
/// 1.2 tall, centred along x, with a picket every 0.6.
Shape Fence(int pickets, Color wood = kPorcelain);
/// 1.4 tall.
Shape Barrel(Color wood = kWood);
/// 2 tall.
Shape Cactus();
/// A sagging line of bright flags between two points.
Shape Bunting(Vec3 from, Vec3 to, int flags, float sag = 0.5f);

}  // namespace zestivo::art
