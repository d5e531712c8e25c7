#pragma once

#include "game/art/food/peppers.h"

// Things for a kitchen, as shapes to join into a set. Unless it says otherwise, each stands on y = 0 and faces -z.
namespace zestivo::art {

/// 1.3 tall.
Shape SauceBottle(Color sauce);
/// 0.8 tall.
Shape Jar(Color contents, Color lid = kRed);
/// 2 across and 0.9 tall, with a white stripe.
Shape Bowl(Color color);
Shape BowlOfPeppers(Color bowl, const std::vector<Color>& peppers);
/// 2 across, with `sides` round its rim: fewer for plates seen small and many at once.
Shape Plate(Color rim = kSkyBlue, int sides = 32);
/// 1.3 tall.
Shape PottedHerb(Color pot = kOrange);
/// 1.5 long along y, held at the origin.
Shape Fork();
/// The edge runs along x from -1 to 1 at y = 0; the handle sticks out towards +x.
Shape Cleaver(Color handle = kOrange);
/// A slatted box, open at the top.
Shape Crate(Vec3 size, Color wood = kWood);

// For a wall at z = 0.

/// Its top is at y = 0.
Shape Shelf(float width, Color wood = kWood);
/// A string of chilies, 2 long, that hangs from the origin.
Shape ChiliString();
/// Centred on the origin, with a sunny view.
Shape WindowFrame(Vec2 size, Color frame = kPorcelain);

}  // namespace zestivo::art
