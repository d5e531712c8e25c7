/*
 * Makes the falling things of the hopper. `ShapeOf` picks the model for a kind, `ColorOf` its
 * colour, and `AddThing` joins the model to a body. The models differ but the collider does not:
 * each thing rolls as a sphere of the same radius. The order of `Thing` matters, both for the
 * colour table and for telling peppers from junk.
 */
#include "game/minigames/pull_the_pin_peppers/things.h"

#include "engine/physics/colliders.h"
#include "game/art/food/peppers.h"
#include "game/art/shapes/solids.h"

namespace zestivo::pull_the_pin_peppers {
namespace {

using namespace art;

constexpr float kRadius = 0.4f;
constexpr Color kGranite = Color::Hex(0x8A8FA8);
constexpr Color kLeather = Color::Hex(0x7C5340);

Shape GrumpyStone() {
  // The two waves together alter the distance from the centre by at most 12 percent, so the ball
  // of 0.43 stays between about 0.38 and 0.48, close to the collider's 0.4.
  const Shape rock = Ball(0.43f, 14).Warped([](Vec3 p) {
    return p * (1 + 0.07f * std::sin(9 * p.x + 1) * std::cos(8 * p.y) + 0.05f * std::sin(11 * p.y + 6 * p.x));
  });
  // The brow slopes down towards the middle of the face, from 0.22 to 0.13, which makes the stone
  // look cross.
  const Shape eye = Ellipsoid({0.11f, 0.12f, 0.06f}, 10).Moved({0.14f, 0.05f, -0.4f}) +
                    (Ball(0.055f, 8).Moved({0.12f, 0.04f, -0.45f}) +
                     Capsule({0.04f, 0.13f, -0.47f}, {0.26f, 0.22f, -0.38f}, 0.04f, 5))
                        .Painted(kOutline);
  const Shape frown =
      Tube({{-0.12f, -0.2f, -0.39f}, {0, -0.14f, -0.44f}, {0.12f, -0.2f, -0.39f}}, {0.028f}, {.sides = 5, .steps = 2});
  return rock.Painted(kGranite, kMatte) + eye.Paired() + frown.Painted(kOutline);
}

Shape DentedCan() {
  const Shape tin = Lathe({{0, -0.36f, 0, kSteel},
                           {0.31f, -0.36f, 0.03f},
                           {0.31f, -0.29f},
                           {0.28f, -0.27f},
                           {0.28f, -0.19f, 0, kSlate},
                           {0.27f, 0.17f, 0, kSteel},
                           {0.28f, 0.25f},
                           {0.31f, 0.27f},
                           {0.31f, 0.33f, 0.02f},
                           {0.25f, 0.33f, 0, kOutline},
                           {0, 0.3f}},
                          14);
  const Shape lid = Rod(0.26f, 0.04f, 0.015f, 12).Painted(kSteel).Placed({0.03f, 0.43f, 0}, {-12, 0, 26});
  const Shape rib = Capsule({0, -0.08f, 0}, {0, 0.08f, 0}, 0.018f, 4).Moved({-0.1f, 0, 0}).Repeated(3, {0.07f, 0, 0});
  const Shape fishbone = rib + Capsule({-0.18f, 0, 0}, {0.12f, 0, 0}, 0.018f, 4) +
                         Ellipsoid({0.07f, 0.07f, 0.02f}, 6).Moved({0.15f, 0, 0});
  return tin + lid + fishbone.Moved({0, -0.01f, -0.29f});
}

Shape OldBoot() {
  const Shape upper = Extrusion(
      RoundCorners({{-0.36f, -0.28f}, {0.44f, -0.28f}, {0.42f, 0.03f}, {0.06f, 0.07f}, {0.06f, 0.4f}, {-0.36f, 0.4f}},
                   0.13f),
      0.42f, 0.1f);
  const Shape sole = Box({0.86f, 0.14f, 0.46f}, 0.05f).Moved({0.04f, -0.3f, 0});
  const Shape cuff = Box({0.5f, 0.14f, 0.48f}, 0.06f).Moved({-0.15f, 0.36f, 0});
  const Shape laces =
      Capsule({-0.06f, 0.22f, -0.22f}, {0.09f, 0.24f, -0.15f}, 0.025f, 4).Repeated(3, {0.03f, -0.09f, 0});
  return upper.Painted(kLeather, kSatin) + sole.Painted(kOutline, kSatin) +
         cuff.Painted(kLeather.Lighter(0.25f), kMatte) + laces.Painted(kCream);
}

Shape ShapeOf(Thing thing) {
  switch (thing) {
    case Thing::Stone:
      return GrumpyStone();
    case Thing::Can:
      return DentedCan();
    case Thing::Boot:
      return OldBoot();
    case Thing::RedChili:
    case Thing::GreenChili:
      return Pepper({PepperKind::Jalapeno, ColorOf(thing)}).Scaled({0.95f, 0.95f, 0.68f}).Turned({-50, 90, 0});
    // The four bells share this branch, so a new kind of thing without a case of its own would
    // look like a bell pepper.
    default:
      return Pepper({PepperKind::Bell, ColorOf(thing)}).Placed(kZero, {-18, 0, 0}, 0.86f);
  }
}

}  // namespace

Color ColorOf(Thing thing) {
  // One colour for each `Thing`, in the same order: `GreenChili` is 5 and finds the sixth, green.
  // A new kind needs its colour here, or the index runs past the end.
  constexpr Color kColors[] = {kRed, kYellow, kGreen, kPurple, kRed, kGreen, kGranite, kSteel, kLeather};
  return kColors[static_cast<int>(thing)];
}

MoneyBale& AddThing(Node& level, Thing thing, Vec2 place) {
  // Worked out from the place, so a layout looks the same each time; the tilt stays within 20
  // degrees, and (1, 0) gives about 13.
  const float tilt = 20 * std::sin(7 * place.x + 3 * place.y);
  Node& node = AddModel(level, "Thing", CachedMesh([&] { return ShapeOf(thing); }, thing),
                        {.position = {place, 0}, .euler = {0, 0, tilt}});
  node.Add<SphereCollider>({.radius = kRadius, .surface = {.friction = 0.08f, .bounce = 0.15f}});
  node.Add<RigidBody>(
      {.gravityScale = 1.9f, .damping = 0.3f, .frozenPosition = {.z = true}, .interpolate = true, .continuous = true});
  // `Stone` is the first piece of junk, so new peppers must be declared before it.
  return node.Add<MoneyBale>({.objectToEat = thing < Thing::Stone ? ObjectToEat::Pepper : ObjectToEat::NotPepper});
}

}  // namespace zestivo::pull_the_pin_peppers
