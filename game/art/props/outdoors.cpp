/*
 * Builds outdoor props, with one lumpy puff as the common base of the tree, the bush and the
 * cloud. Each of these takes its own painted and scaled copy, so a change to the puff alters all
 * three. The other props join simple solids, repeating one part where a pattern calls for it.
 */
#include "game/art/props/outdoors.h"

#include "game/art/shapes/smooth_union.h"
#include "game/art/shapes/solids.h"

namespace zestivo::art {
namespace {

const Shape& Puff() {
  return Cached([] {
    return SmoothUnion({{{0, 0.12f, 0}, Vec3(0.62f)},
                        {{-0.56f, -0.1f, -0.08f}, Vec3(0.44f)},
                        {{0.56f, -0.08f, 0}, Vec3(0.47f)},
                        {{0.1f, -0.18f, -0.4f}, Vec3(0.38f)}},
                       0.08f, 420);
  });
}

Shape Foliage(Color leaves) {
  // Shaded before any scaling, so a tree and a bush get the same run of tones from bottom to top.
  // On the puff, y = 0.1 is halfway between the two.
  return Puff().PaintedBy(
      [&](Vec3 p) { return Lerp(leaves.Darker(0.1f), leaves.Lighter(0.25f), InverseLerp(-0.5f, 0.7f, p.y)); }, kMatte);
}

}  // namespace

Shape Tree(Color leaves) {
  const Shape trunk = Tube({kZero, {0.06f, 1, 0}, {0, 2, 0}}, {0.3f, 0.2f, 0.19f}, {.sides = 8, .steps = 2});
  // The leaves start at about 2.35 - 0.5 * 1.7 = 1.5, so the trunk, which ends at 2, runs up
  // inside them.
  return trunk.Painted(kWood.Darker(0.12f), kMatte) + Foliage(leaves).Scaled({1.4f, 1.7f, 1.5f}).Moved({0, 2.35f, 0});
}

// The puff reaches down to about -0.5, so this lift leaves its lowest 0.15 in the ground.
Shape Bush(Color leaves) { return Foliage(leaves).Moved({0, 0.35f, 0}); }

Shape Cloud() { return Puff().Scaled({1.5f, 1, 0.9f}).Painted(kWhite, 0); }

Shape Flower(Color petals) {
  const Shape bloom = Ellipsoid({0.075f, 0.03f, 0.1f}, 6).Moved({0, 0, 0.13f}).Ringed(5).Painted(petals, kMatte) +
                      Ball(0.075f, 6).Painted(kYellow, kSatin);
  return Capsule(kZero, {0, 0.45f, 0}, 0.025f, 4).Painted(kStem, kMatte) + bloom.Placed({0, 0.48f, 0}, {-40, 0, 0});
}

Shape Fence(int pickets, Color wood) {
  // From the middle of the first picket to the middle of the last: 5 pickets span 2.4 and stand
  // from x = -1.2 to 1.2.
  const float length = 0.6f * (pickets - 1);
  const Shape picket =
      Extrusion({{-0.19f, 0}, {0.19f, 0}, {0.19f, 1}, {0.08f, 1.2f}, {-0.08f, 1.2f}, {-0.19f, 1}}, 0.1f);
  const Shape rails = Box({length, 0.14f, 0.08f}, 0.03f).Moved({0, 0.35f, 0.08f}).Repeated(2, {0, 0.45f, 0});
  return (picket.Moved({-length / 2, 0, 0}).Repeated(pickets, {0.6f, 0, 0}) + rails).Painted(wood, kMatte);
}

Shape Barrel(Color wood) {
  return Lathe({{0, 0, 0, wood},
                {0.48f, 0, 0.04f},
                {0.55f, 0.24f, 0, kSlate},
                {0.58f, 0.36f, 0, wood},
                {0.62f, 0.7f},
                {0.58f, 1.04f, 0, kSlate},
                {0.55f, 1.16f, 0, wood},
                {0.49f, 1.4f, 0.04f},
                {0.42f, 1.39f, 0, wood.Lighter(0.2f)},
                {0.41f, 1.33f},
                {0, 1.33f}},
               16)
      .WithGloss(kSatin);
}

Shape Cactus() {
  // The second arm is this one turned to the other side and set 0.22 lower.
  const Shape arm = Tube({{0, 0.7f, 0}, {0.52f, 0.8f, 0}, {0.62f, 1.3f, 0}}, {0.18f}, {.sides = 8, .steps = 3});
  return (Capsule(kZero, {0, 1.7f, 0}, 0.3f, 12) + arm + arm.Placed({0, -0.22f, 0}, {0, 180, 0}))
             .Painted(kStem.Lighter(0.2f), kSatin) +
         Ball(0.12f, 8).Painted(kPink, kSatin).Moved({0.08f, 2.02f, 0});
}

Shape Bunting(Vec3 from, Vec3 to, int flags, float sag) {
  constexpr Color kColors[] = {kRed, kYellow, kGreen, kSkyBlue, kPink};
  // A parabola that hangs `sag` below the straight line at its middle and 0.75 of that at t =
  // 0.25. Both ends stay where they are.
  const auto along = [&](float t) { return Lerp(from, to, t) + kDown * (4 * sag * t * (1 - t)); };
  // Half a flag's width. Each flag fills 0.84 of its share of the line, so 5 flags over a distance
  // of 10 are 1.68 wide with gaps of 0.32. flags must be at least 1.
  const float size = glm::distance(from, to) / flags * 0.42f;
  const Shape flag = Extrusion({{-size, 0}, {size, 0}, {0, -2.1f * size}}, 0.04f, 0.015f);
  Shape line = Tube({from, along(0.25f), along(0.5f), along(0.75f), to}, {0.025f}, {.sides = 4, .steps = 3})
                   .Painted(kPorcelain, 0);
  for (int i = 0; i < flags; ++i) {
    const float t = (i + 0.5f) / flags;
    const Vec3 heading = along(t + 0.01f) - along(t - 0.01f);
    // Starting from the side the line heads for keeps the turn well short of a half circle, so the
    // flags still point down when `to` lies to the left of `from`.
    const Quat hang = FromToRotation(heading.x < 0 ? kLeft : kRight, heading);
    line += flag.Painted(kColors[i % std::size(kColors)], kMatte).Transformed(ComposeMatrix(along(t), hang, kOne));
  }
  return line;
}

}  // namespace zestivo::art
