/*
 * Models the dishes out of simple solids and hands them out as cached meshes. A function per food
 * builds its shape around the origin, `DishShape` picks one and poses it for the camera, and
 * `DishMesh` caches the result per dish. Faces and other fronts point to -z, the side from which
 * the dishes are seen. The order of the shape calls matters, since each one works on what the
 * calls before it have produced.
 */
#include "game/minigames/pick_the_papper/dishes.h"

#include "game/art/food/peppers.h"
#include "game/art/shapes/solids.h"

namespace zestivo::pick_the_papper {
namespace {

using namespace art;

constexpr Color kSalmon = Color::Hex(0xFF8A5C);
constexpr Color kSeaweed = Color::Hex(0x24493F);
constexpr Color kLeather = Color::Hex(0x9A5B34);
constexpr Color kBone = Color::Hex(0x7C86B0);
constexpr Color kRubber = Color::Hex(0xFFE14A);

// The parts are grouped by colour and painted at the end. Only wings and eyes are modelled on one
// side and paired.
Shape Duck() {
  const Shape body = Ellipsoid({0.46f, 0.36f, 0.56f}, 14).Moved({0, -0.14f, 0.08f}) +
                     Ball(0.33f, 14).Moved({0, 0.42f, -0.2f}) +
                     Ellipsoid({0.16f, 0.12f, 0.28f}, 8).Placed({0, 0.1f, 0.58f}, {-50, 0, 0});
  const Shape wings = Ellipsoid({0.1f, 0.19f, 0.32f}, 8).Placed({0.42f, -0.06f, 0.12f}, {-15, 0, 0}).Paired();
  const Shape beak = Ellipsoid({0.2f, 0.08f, 0.2f}, 10).Moved({0, 0.36f, -0.53f});
  const Shape eyes = Ball(0.06f, 6).Moved({0.17f, 0.55f, -0.43f}).Paired();
  return body.Painted(kRubber) + wings.Painted(kYellow) + beak.Painted(kOrange) + eyes.Painted(kOutline);
}

Shape Boot() {
  // At the top the profile turns inwards and then down to the axis at 0.4, which leaves a sunken
  // dark opening.
  const Shape shaft = Lathe({{0.33f, -0.35f, 0, kLeather},
                             {0.29f, 0.1f},
                             {0.32f, 0.44f, 0, kSand},
                             {0.38f, 0.46f},
                             {0.38f, 0.64f, 0.05f},
                             {0.26f, 0.64f, 0, kOutline},
                             {0, 0.4f}},
                            14);
  const Shape toe = Ellipsoid({0.35f, 0.28f, 0.5f}, 12).Painted(kLeather).Moved({0, -0.2f, -0.22f});
  // Stretching the rod along z makes it reach from about -0.76 to 0.68, just past the toe tip at
  // -0.72 and the back of the shaft at 0.61.
  const Shape sole = Rod(0.39f, 0.18f, 0.05f, 14).Scaled({1, 1, 1.85f}).Painted(kSand).Moved({0, -0.41f, -0.04f});
  const Shape laces = Capsule({-0.17f, 0.08f, -0.1f}, {0.17f, 0.08f, -0.1f}, 0.04f, 5).Repeated(3, {0, 0.12f, 0.04f});
  return (shaft.Moved({0, 0, 0.28f}) + toe + sole + laces.Painted(kCream)).WithGloss(kSatin);
}

Shape Fishbone() {
  const Shape head = Extrusion(RoundCorners({{-0.86f, 0}, {-0.26f, -0.48f}, {-0.26f, 0.48f}}, 0.2f), 0.26f, 0.1f);
  const Shape tail = Extrusion({{0.5f, 0}, {0.86f, -0.34f}, {0.77f, 0}, {0.86f, 0.34f}}, 0.14f, 0.04f);
  Shape bones = Capsule({-0.3f, 0, 0}, {0.6f, 0, 0}, 0.07f, 6);
  // The ribs get shorter towards the tail, with reaches of 0.38, 0.31 and 0.24, and their tips are
  // swept back by 0.1.
  for (int i = 0; i < 3; ++i) {
    const float x = -0.1f + 0.22f * i;
    const float reach = 0.38f - 0.07f * i;
    bones += Tube({{x + 0.1f, -reach, 0}, {x, 0, 0}, {x + 0.1f, reach, 0}}, {0.045f, 0.06f, 0.045f},
                  {.sides = 6, .steps = 2});
  }
  // A slanted bar and its mirror image form the X of the eye. They are paired while still at the
  // origin; after the move the mirror image would land on the other side of the fish. At z = -0.14
  // the cross sits just proud of the head, which is 0.13 deep on that side.
  const Shape cross =
      Capsule({-0.07f, -0.07f, 0}, {0.07f, 0.07f, 0}, 0.028f, 4).Paired().Moved({-0.46f, 0.06f, -0.14f});
  return (head + tail + bones).Painted(kBone, kSatin) + cross.Painted(kOutline);
}

Shape Maki() {
  const Shape roll = Lathe({{0.36f, -0.48f, 0, kSeaweed},
                            {0.39f, 0.08f, 0.04f},
                            {0.33f, 0.09f, 0, kWhite},
                            {0.28f, 0.14f},
                            {0.17f, 0.14f, 0, kSalmon},
                            {0.12f, 0.18f},
                            {0, 0.19f}},
                           16);
  // Here the move comes first, so that pairing gives two rolls side by side. At 0.38 from the
  // middle, with a greatest radius of 0.39, they just touch.
  return roll.WithGloss(kSatin).Moved({0.38f, 0, 0}).Paired();
}

Shape Nigiri() {
  // Bends the fish over the rice: the middle rises by 0.16, while the ends at x = 0.8 sink by
  // about 0.11.
  const auto drape = [](Vec3 p) { return p + kUp * (0.16f - 0.42f * p.x * p.x); };
  // Five stripes from x = -0.46 to 0.46. They are joined to the fish before the warp and so follow
  // its curve.
  const Shape stripes =
      Ellipsoid({0.035f, 0.135f, 0.36f}, 8).Placed({-0.46f, 0, 0}, {0, 20, 0}).Repeated(5, {0.23f, 0, 0});
  const Shape fish = Ellipsoid({0.8f, 0.14f, 0.42f}).Painted(kSalmon) + stripes.Painted(kCream);
  const Shape rice = Box({1.15f, 0.56f, 0.66f}, 0.25f, 2).Painted(kWhite, kMatte).Moved({0, -0.22f, 0});
  return rice + fish.Warped(drape) + Box({0.24f, 0.8f, 0.86f}, 0.12f).Painted(kSeaweed, kSatin).Moved({0, -0.08f, 0});
}

Shape Toadstool() {
  const Shape stalk = Lathe({{0.3f, -0.5f}, {0.3f, -0.3f}, {0.2f, 0.2f}}, 10).Painted(kCream, kMatte);
  const Shape spot = Ellipsoid({0.12f, 0.04f, 0.12f}, 6);
  // One spot on top and a ring of six around it. Cap and spots are tilted together, so the spots
  // stay on the surface.
  const Shape spots = spot.Moved({0, 0.37f, 0}) + spot.Placed({0, 0.26f, 0.42f}, {32, 0, 0}).Ringed(6);
  return stalk + (Ellipsoid({0.6f, 0.38f, 0.6f}).Painted(kRed) + spots).Placed({0, 0.36f, 0.1f}, {14, 0, 0});
}

Shape Carrot() {
  const Shape root = Lathe({{0, -0.9f, 0, kOrange},
                            {0.07f, -0.86f},
                            {0.15f, -0.45f, 0, kOrangeLip},
                            {0.16f, -0.41f, 0, kOrange},
                            {0.23f, -0.02f, 0, kOrangeLip},
                            {0.24f, 0.02f, 0, kOrange},
                            {0.3f, 0.42f, 0.16f},
                            {0, 0.46f}},
                           12);
  // The leaf is raised until its foot is near the origin before the copies are turned, so the
  // three leaves fan out from one point.
  const Shape leaf = Ellipsoid({0.11f, 0.3f, 0.06f}, 8).Moved({0, 0.28f, 0});
  const Shape top = (leaf + leaf.Turned({0, 0, 38}).Paired()).Painted(kGreen).Moved({0, 0.4f, 0});
  return (root + top).WithGloss(kMatte);
}

Shape Tomato() {
  // The flat star is turned by 90 degrees to lie on top of the fruit, whose highest point is -0.04
  // + 0.46 = 0.42.
  const Shape crown = Extrusion(StarOutline(5, 0.34f, 0.11f), 0.06f, 0.02f).Placed({0, 0.42f, 0}, {90, 0, 0});
  return Ellipsoid({0.55f, 0.46f, 0.55f}, 18).Painted(kRed).Moved({0, -0.04f, 0}) + crown.Painted(kStem, kSatin);
}

// The small shift along z comes before the yaw, so it follows the pepper's own direction and not
// that of the plate.
Shape Lying(PepperKind kind, Color color, float yaw, float scale) {
  return Pepper({kind, color, Detail::Hero}).Moved({0, 0, 0.08f}).Placed({0, -0.14f, 0}, {-6, yaw, 0}, scale);
}

Shape Bell(Color color) {
  return Pepper({PepperKind::Bell, color, Detail::Hero}).Placed({0, 0.08f, 0}, {6, 20, 0}, 1.15f);
}

Shape DishShape(Dish dish) {
  switch (dish) {
    case Dish::RedChili:
      return Lying(PepperKind::Chili, kRed, -58, 0.98f);
    case Dish::GreenChili:
      return Lying(PepperKind::Chili, kGreen, 58, 0.98f);
    case Dish::OrangeJalapeno:
      return Lying(PepperKind::Jalapeno, kOrange, -62, 1.1f);
    case Dish::RedBell:
      return Bell(kRed);
    case Dish::YellowBell:
      return Bell(kYellow);
    case Dish::GreenBell:
      return Bell(kGreen);
    case Dish::PurpleBell:
      return Bell(kPurple);
    case Dish::Duck:
      return Duck().Turned({0, -52, 0});
    case Dish::Boot:
      // Two separate turns: the boot is first swung sideways, then tipped about the x axis of the
      // plate, not its own.
      return Boot().Turned({0, 80, 0}).Turned({16, 0, 0});
    case Dish::Fishbone:
      return Fishbone().Placed({0, -0.12f, 0}, {48, -12, 0});
    case Dish::Maki:
      return Maki().Turned({0, -18, 0});
    case Dish::Nigiri:
      return Nigiri().Turned({0, 20, 0});
    case Dish::Toadstool:
      return Toadstool();
    case Dish::Carrot:
      return Carrot().Placed({0, -0.2f, 0}, {80, 58, 0});
    case Dish::Tomato:
      return Tomato();
  }
  return {};
}

}  // namespace

MeshPtr DishMesh(Dish dish) {
  // The lambda has the same type for each dish, so `dish` is passed as the key that tells the
  // cached meshes apart.
  return CachedMesh([dish] { return DishShape(dish); }, dish);
}

}  // namespace zestivo::pick_the_papper
