/*
 * Models the small props as shapes, put together from lathed, extruded and basic solids. The
 * functions keep no state and return a new shape on each call, so callers can place, scale and
 * combine the results freely. Rosette, Wheel and RibbedTrunk are parts shared out among the larger
 * props.
 */
#include "game/minigames/throw_halo/props.h"

#include "game/art/palette.h"
#include "game/art/shapes/solids.h"

namespace zestivo::throw_halo {

using namespace art;

namespace {

constexpr Color kTurquoise = Color::Hex(0x19C3B4);
constexpr Color kMagenta = Color::Hex(0xFF4F9A);
constexpr Color kClay = Color::Hex(0xE9834F);
constexpr Color kCactus = Color::Hex(0x5FC46A);

// Laid out flat around the y axis, then tipped so that the blossom faces -z.
Shape Rosette(Color petals) {
  return (Ellipsoid({0.1f, 0.04f, 0.15f}, 6).Moved({0, 0, 0.19f}).Ringed(6).Painted(petals, kSatin) +
          Ball(0.11f, 8).Painted(kYellow))
      .Turned({-90, 0, 0});
}

// Tipped so that its axle lies along x. Its outer radius is 0.56 + 0.12 = 0.68, the height at
// which Cart mounts it so that it touches the ground.
Shape Wheel() {
  const Shape spokes = Capsule(kZero, {0, 0, 0.55f}, 0.05f, 5).Ringed(8).Painted(kYellow);
  return (Torus(0.56f, 0.12f, 18, 6).Painted(kRed) + spokes + Ball(0.17f, 8).Painted(kRed)).Turned({0, 0, 90});
}

/// A round-ended limb with a cactus's ribs.
Shape RibbedTrunk(float radius, float height) {
  constexpr int kRibs = 8;
  // Runs from 1 on a crest to -1 in a groove, eight times round the trunk. The lathe's 16 sides
  // are the fewest that give each crest and each groove its own corner.
  const auto rib = [](Vec3 p) { return std::cos(kRibs * std::atan2(p.x, p.z)); };
  return Lathe({{radius * 0.85f, 0}, {radius, height * 0.5f}, {radius, height, radius}, {0, height}}, 2 * kRibs)
      .Warped([&](Vec3 p) { return p * Vec3(1 + 0.07f * rib(p), 1, 1 + 0.07f * rib(p)); })
      .PaintedBy([&](Vec3 p) { return Lerp(kCactus.Darker(0.12f), kCactus.Lighter(0.15f), 0.5f + 0.5f * rib(p)); },
                 kSatin);
}

}  // namespace

// The origin lies within the handle, which runs from -0.35 to 0.3, so a hand at the origin grips
// it.
Shape Maraca() {
  return Lathe({{0, -0.35f, 0, kWood},
                {0.07f, -0.33f},
                {0.06f, 0.3f, 0, kGreen},
                {0.2f, 0.42f},
                {0.27f, 0.56f, 0, kYellow},
                {0.28f, 0.72f, 0, kRed},
                {0.21f, 0.9f},
                {0.1f, 0.98f},
                {0, 1}},
               12);
}

Shape Cart() {
  const Shape body = Box({2.9f, 1.35f, 2.5f}, 0.18f, 2).Painted(kTurquoise, 0.6f).Moved({0, 0.7f, 0.05f});
  const Shape rim = Box({3.1f, 0.2f, 2.7f}, 0.09f).Painted(kYellow).Moved({0, 1.36f, 0.05f});
  // The body's front is at z = 0.05 - 1.25 = -1.2; the flowers sit 0.01 before it.
  const Shape flowers = Rosette(kPorcelain).Placed({0.9f, 0.68f, -1.21f}, kZero, 0.8f).Paired() +
                        Rosette(kMagenta).Placed({0, 0.68f, -1.21f}, kZero, 1.2f);
  return body + rim + flowers + Wheel().Placed({1.72f, 0.68f, -0.55f}, {0, -20, 0}).Paired();
}

Shape RodeoBarrel() {
  // The profile climbs the outside to the lip at 1.52 and comes back down inside to a floor at
  // 1.2, which leaves a hollow for the eater.
  const Shape barrel = Lathe({{0, 0, 0, kRed},
                              {1, 0, 0.15f},
                              {1.2f, 0.25f, 0, kPorcelain},
                              {1.26f, 0.42f, 0, kRed},
                              {1.33f, 0.8f},
                              {1.29f, 1.15f, 0, kPorcelain},
                              {1.25f, 1.32f, 0, kRed},
                              {1.2f, 1.52f, 0.06f},
                              {1.06f, 1.5f},
                              {1.04f, 1.2f},
                              {0, 1.2f}});
  return barrel.Scaled({1.18f, 1, 1.05f}) +
         Extrusion(StarOutline(5, 0.42f, 0.2f), 0.16f).Painted(kYellow).Moved({0, 0.78f, -1.38f});
}

Shape Serape(Vec2 size) {
  constexpr Color kWool[] = {kTurquoise, kPorcelain, kYellow, kPurple,    kTurquoise, kPorcelain,
                             kTurquoise, kPurple,    kYellow, kPorcelain, kTurquoise};
  const float stripe = size.y / std::size(kWool);
  // Each thread is one capsule running the whole length inside the wool and sticking out 0.16 at
  // both ends. Eight threads have seven gaps, hence the 7.
  Shape blanket =
      Capsule({-size.x * 0.45f, 0.03f, -size.y / 2 - 0.16f}, {-size.x * 0.45f, 0.03f, size.y / 2 + 0.16f}, 0.025f, 4)
          .Repeated(8, {size.x * 0.9f / 7, 0, 0})
          .Painted(kPorcelain, 0);
  // The centre of the first stripe. For a length of 2.2 a stripe is 0.2, and the centres run from
  // -1 to 1.
  float z = (stripe - size.y) / 2;
  for (const Color& wool : kWool) {
    // The extra 0.03 makes neighbouring stripes overlap, so no gap shows between them.
    blanket += Box({size.x, 0.09f, stripe + 0.03f}, 0.02f).Painted(wool, 0).Moved({0, 0.04f, z});
    z += stripe;
  }
  return blanket;
}

Shape Signpost() {
  // The yellow board is 0.14 larger each way and its front lies 0.05 further back, which leaves a
  // border of 0.07 around the magenta one.
  const Shape board = Box({1.2f, 0.72f, 0.14f}, 0.07f, 2).Painted(kMagenta, kSatin) +
                      Box({1.34f, 0.86f, 0.12f}, 0.06f).Painted(kYellow).Moved({0, 0, 0.04f});
  return Capsule({0, 0, 0.08f}, {0, 1.32f, 0.08f}, 0.1f).Painted(kWood, kSatin) + board.Moved(kSignBoard);
}

// The profile passes over the lip at 0.88 and dips to 0.7 in the middle, the filling on which a
// plant can stand.
Shape ClayPot(Color stripe) {
  return Lathe({{0.24f, 0, 0, kClay},
                {0.42f, 0.22f},
                {0.46f, 0.36f, 0, stripe},
                {0.45f, 0.5f, 0, kClay},
                {0.27f, 0.74f, 0.06f},
                {0.36f, 0.88f, 0.04f},
                {0.26f, 0.88f, 0, kClay.Darker(0.4f)},
                {0, 0.7f}},
               14)
      .WithGloss(kSatin);
}

Shape PricklyPear() {
  // Raised so that the origin is near the pad's foot; the upper pads then tilt about the point
  // they grow from.
  const Shape pad = Ellipsoid({0.3f, 0.4f, 0.11f}, 10).Moved(kUp * 0.35f).Painted(kCactus, kSatin);
  const Shape ripe =
      pad + Ellipsoid({0.08f, 0.11f, 0.08f}, 6).Painted(kMagenta).Moved({-0.1f, 0.78f, 0}).Repeated(2, {0.2f, 0, 0});
  return pad.Scaled(1.15f) + ripe.Placed({-0.14f, 0.68f, 0}, {0, 0, 32}, 0.8f) +
         ripe.Placed({0.17f, 0.62f, 0}, {0, 0, -38}, 0.68f);
}

Shape Saguaro() {
  const Shape arm = Tube({{0, 1.2f, 0}, {0.62f, 1.3f, 0}, {0.82f, 1.65f, 0}, {0.84f, 2.15f, 0}}, {0.22f, 0.25f},
                         {.sides = 8, .steps = 2})
                        .Painted(kCactus, kSatin);
  // The second arm is the first one turned half round and set 0.35 lower, so that the two do not
  // match.
  return RibbedTrunk(0.4f, 3.1f) + arm + arm.Placed({0, -0.35f, 0}, {0, 180, 0}) +
         Rosette(kMagenta).Placed({0.12f, 3.06f, -0.16f}, {45, 0, 0}, 0.8f);
}

Shape Agave() {
  const Shape leaf = Tube({kZero, {0, 0.3f, 0.25f}, {0, 0.55f, 0.6f}}, {0.1f, 0.11f, 0.015f}, {.sides = 5, .steps = 2});
  // Six leaves stand 60 degrees apart; three steeper ones are turned by 30 to rise from the gaps.
  return (leaf.Ringed(6) + leaf.Turned({-28, 30, 0}).Ringed(3)).Painted(Color::Hex(0x62C9A8), kSatin);
}

Shape Stones() {
  const Shape stone = Ellipsoid({0.3f, 0.2f, 0.25f}, 8).Painted(Color::Hex(0xEBA57C), kMatte);
  // Set lower than its half height of 0.2, so that the stone looks sunk into the ground.
  return stone.Moved(kUp * 0.06f) + stone.Placed({0.38f, 0.03f, -0.15f}, {0, 50, 0}, 0.55f);
}

}  // namespace zestivo::throw_halo
