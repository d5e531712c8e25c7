/*
 * Builds kitchen props from a few solids: profiles turned round the y axis for the round things,
 * and boxes, tubes and extrusions for the rest. A profile point gives a radius and a height, then
 * optionally a rounding and a colour that holds until a later point sets another. Parts of
 * different colours are painted before they are joined, since Painted gives a whole shape one
 * colour.
 */
#include "game/art/props/kitchenware.h"

#include "game/art/shapes/solids.h"

namespace zestivo::art {

Shape SauceBottle(Color sauce) {
  const Shape bottle = Lathe({{0, 0, 0, sauce},
                              {0.26f, 0, 0.07f},
                              {0.26f, 0.17f, 0, kPorcelain},
                              {0.26f, 0.54f, 0, sauce},
                              {0.26f, 0.7f, 0.14f},
                              {0.1f, 0.9f, 0.1f},
                              {0.1f, 1.1f, 0, kStem},
                              {0.14f, 1.1f},
                              {0.14f, 1.3f, 0.05f},
                              {0, 1.3f}},
                             14);
  // Lies on the pale band between 0.17 and 0.54. Its centre line is at z = -0.245, just inside the
  // wall's radius of 0.26, so the tube is about half sunk and stands out as a raised mark with no
  // gap behind it.
  const Shape emblem = Tube({{0.05f, 0.44f, 0}, {0.02f, 0.33f, 0}, {-0.08f, 0.26f, 0}}, {0.055f, 0.045f, 0.012f},
                            {.sides = 6, .steps = 2});
  return bottle + emblem.Painted(sauce).Moved({0, 0, -0.245f});
}

Shape Jar(Color contents, Color lid) {
  return Lathe({{0, 0, 0, contents},
                {0.33f, 0, 0.1f},
                {0.33f, 0.18f, 0, kPorcelain},
                {0.33f, 0.42f, 0, contents},
                {0.33f, 0.6f, 0.1f},
                {0.25f, 0.65f, 0, lid},
                {0.3f, 0.65f},
                {0.3f, 0.8f, 0.05f},
                {0, 0.8f}},
               14);
}

Shape Bowl(Color color) {
  // Runs up the outside, over the rim and down the inside to a floor 0.14 above the base, so the
  // bowl has an inner wall as well.
  return Lathe({{0, 0, 0, color},
                {0.74f, 0, 0.16f},
                {0.85f, 0.33f, 0, kPorcelain},
                {0.9f, 0.52f, 0, color},
                {0.95f, 0.74f},
                {1.04f, 0.78f},
                {1.03f, 0.92f, 0.07f},
                {0.88f, 0.92f, 0.07f},
                {0.7f, 0.14f, 0.2f},
                {0, 0.14f}});
}

Shape BowlOfPeppers(Color bowl, const std::vector<Color>& peppers) {
  Shape shape = Bowl(bowl);
  for (size_t i = 0; i < peppers.size(); ++i) {
    // Each pepper is set 0.44 from the middle, 0.06 higher than the one before and spun by a
    // further 50 degrees, then carried round the bowl. Four peppers end up at 25, 115, 205 and 295
    // degrees. An empty list never reaches the division and gives the plain bowl.
    shape += Pepper({PepperKind::Bell, peppers[i]})
                 .Placed({0, 0.98f + 0.06f * i, -0.44f}, {-20, 50.0f * i, 0}, 0.92f)
                 .Turned({0, 25 + 360.0f * i / peppers.size(), 0});
  }
  return shape;
}

Shape Plate(Color rim, int sides) {
  return Lathe({{0, 0, 0, kPorcelain},
                {0.62f, 0},
                {1, 0.13f, 0, rim},
                {1, 0.19f, 0.03f},
                {0.88f, 0.17f, 0, kPorcelain},
                {0.62f, 0.06f, 0.1f},
                {0, 0.06f}},
               sides);
}

Shape PottedHerb(Color pot) {
  // Moved up by half its length so that its base is at the origin. The tilts below then swing it
  // about that base.
  const Shape leaf = Ellipsoid({0.15f, 0.3f, 0.05f}, 6).Moved({0, 0.3f, 0});
  return Lathe({{0, 0, 0, pot},
                {0.26f, 0, 0.05f},
                {0.34f, 0.42f},
                {0.4f, 0.42f},
                {0.4f, 0.58f, 0.04f},
                {0.3f, 0.58f, 0, kHair},
                {0, 0.52f}},
               14)
             .WithGloss(kSatin) +
         leaf.Placed({0, 0.55f, 0.08f}, {48, 0, 0}).Ringed(6).Painted(kStem, kSatin) +
         leaf.Placed({0, 0.68f, 0.03f}, {18, 0, 0}).Ringed(4).Painted(kGreen, kSatin);
}

Shape Fork() {
  const Shape handle = Tube({{0, -0.4f, 0}, {0, 0.68f, 0}}, {0.075f, 0.048f}, {.sides = 8, .steps = 1});
  // One tube bent into a U makes both outer tines. The middle one is the capsule added below.
  const Shape outerTines =
      Tube({{-0.17f, 1.12f, 0}, {-0.17f, 0.82f, 0}, {0, 0.68f, 0}, {0.17f, 0.82f, 0}, {0.17f, 1.12f, 0}},
           {0.036f, 0.05f, 0.06f, 0.05f, 0.036f}, {.sides = 6, .steps = 3});
  return (handle + outerTines + Capsule({0, 0.7f, 0}, {0, 1.13f, 0}, 0.04f, 6)).Painted(kSteel.Lighter(0.6f));
}

Shape Cleaver(Color handle) {
  const Shape blade =
      Extrusion(RoundCorners({{-1, 0.17f}, {1, 0.17f}, {1, 0.98f}, {-1.04f, 1.04f}}, 0.12f), 0.1f, 0.04f)
          .PaintedBy([](Vec3 p) { return kSteel.Lighter(0.22f - 0.22f * p.x); });
  const Shape edge = Extrusion(RoundCorners({{-0.99f, 0}, {0.99f, 0}, {0.99f, 0.3f}, {-1, 0.3f}}, 0.08f), 0.07f, 0.03f);
  // 0.106 deep against the blade's 0.1, so the streaks stand 0.003 proud on each side and do not
  // flicker against the steel.
  const Shape gleam = Extrusion({{-0.3f, 0.22f}, {-0.08f, 0.22f}, {0.27f, 0.94f}, {0.05f, 0.94f}}, 0.106f, 0.004f) +
                      Extrusion({{0.02f, 0.22f}, {0.09f, 0.22f}, {0.44f, 0.94f}, {0.37f, 0.94f}}, 0.106f, 0.004f);
  // A dark disc that pokes 0.006 out of either side, not an opening in the blade.
  const Shape hole = Rod(0.1f, 0.112f, 0.01f).Painted(kSlate, 0).Placed({-0.76f, 0.78f, 0}, {90, 0, 0});
  const Shape grip =
      Tube({{1.15f, 0.78f, 0}, {1.6f, 0.8f, 0}, {2.05f, 0.76f, 0}}, {0.16f, 0.16f, 0.2f}, {.sides = 14, .steps = 3});
  const Shape collar = Rod(0.2f, 0.14f).Painted(kSteel).Placed({1.05f, 0.78f, 0}, {0, 0, 90});
  const Shape rivets = Ellipsoid({0.05f, 0.05f, 0.18f}, 8).Moved({1.45f, 0.8f, 0}).Repeated(2, {0.36f, -0.01f, 0});
  return blade + edge + gleam.Painted(kSteel.Lighter(0.65f)) + hole + grip.Painted(handle) + collar + rivets;
}

Shape Crate(Vec3 size, Color wood) {
  const float slat = size.y * 0.38f;
  const auto sides = [&](float length, float out) {
    // The two slats are centred at 0.26 and 0.76 of the height. Each is 0.38 of it tall, which
    // leaves a gap of 0.12 between them. Ringed then adds the opposite side.
    const Shape side =
        Box({length, slat, 0.1f}, 0.04f).Moved({0, size.y * 0.26f, out}).Repeated(2, {0, size.y * 0.5f, 0});
    return side.Ringed(2).Painted(wood.Lighter(0.15f), kSatin);
  };
  // One corner post. Below, Paired mirrors it across x and Ringed(2) turns that pair to the far
  // side, which makes four.
  const Shape post = Box({0.2f, size.y, 0.2f}, 0.06f).Moved(size * 0.5f - Vec3(0.03f, 0, 0.03f));
  const Shape floor = Box({size.x, 0.1f, size.z}, 0.03f).Moved({0, 0.05f, 0});
  return sides(size.x, size.z / 2) + sides(size.z, size.x / 2).Turned({0, 90, 0}) +
         (post.Paired().Ringed(2) + floor).Painted(wood, kSatin);
}

Shape Shelf(float width, Color wood) {
  const Shape bracket = Box({0.12f, 0.3f, 0.4f}, 0.05f).Moved({width * 0.32f, -0.26f, -0.2f});
  // The board reaches 0.005 behind z = 0, so no gap shows between it and the wall.
  return Box({width, 0.16f, 0.75f}, 0.07f, 2).Moved({0, -0.08f, -0.37f}).Painted(wood, kSatin) +
         bracket.Paired().Painted(wood.Darker(0.12f), kSatin);
}

Shape ChiliString() {
  Shape string = Capsule(kZero, {0, -1.4f, 0}, 0.025f, 5).Painted(kCream, kMatte) + Ball(0.08f, 8).Painted(kSteel);
  for (int i = 0; i < 6; ++i) {
    // Shifted towards -z before it is turned, so that the -90 degree turn below swings the pepper
    // down to hang beneath its place on the string.
    const Shape hanging = Pepper({PepperKind::Chili, i % 3 == 1 ? kYellow : kRed, Detail::Crowd}).Moved({0, 0, -1});
    string +=
        hanging.Placed(kZero, {-90, 0, 0}, 0.38f).Placed({0, -0.25f - 0.21f * i, -0.05f}, {12, 0, i % 2 ? 28 : -28});
  }
  return string.Moved({0, 0, -0.1f});
}

Shape WindowFrame(Vec2 size, Color frame) {
  const Shape view = Sheet(size).PaintedBy([](Vec3 p) { return kSkyBlue.Lighter(p.y > 0 ? 0.2f : 0.8f); }, 0);
  // Bars that cross differ in depth, 0.24 against 0.22 and 0.16 against 0.15, which keeps their
  // front faces out of one plane. The extra 0.18 of height fills the frame's corners.
  const Shape uprights =
      Box({0.18f, size.y + 0.18f, 0.24f}).Moved({size.x / 2, 0, 0}).Paired() + Box({0.09f, size.y, 0.16f});
  const Shape rails = Box({size.x, 0.18f, 0.22f}).Moved({0, size.y / 2, 0}) + Box({size.x, 0.09f, 0.15f}) +
                      Box({size.x + 0.5f, 0.18f, 0.55f}).Moved({0, -size.y / 2, -0.1f});
  return (view + (uprights + rails).Painted(frame, kSatin)).Moved({0, 0, -0.03f});
}

}  // namespace zestivo::art
