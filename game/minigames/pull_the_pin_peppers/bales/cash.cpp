/*
 * Makes the bales and the loose paper that the bursts throw. The brick is one shared mesh painted
 * in pale colours, so a grey or green material can tint it. AddBale adds the physics and hands
 * both materials to MoneyBale, which chooses between them.
 */
#include "game/minigames/pull_the_pin_peppers/bales/cash.h"

#include "engine/physics/colliders.h"
#include "game/art/model.h"
#include "game/art/shapes/solids.h"

namespace zestivo::pull_the_pin_peppers::bales {
namespace {

using namespace art;

constexpr Vec3 kBrick{0.8f, 0.52f, 0.6f};
constexpr Color kPaper = Color::Hex(0xF4FFF2);
constexpr Color kInk = Color::Hex(0xBFD8C4);

/// The edges of the notes show as fine lines along the sides.
Color PaperAt(Vec3 p) {
  // The sine repeats about every 0.09, which gives nearly six lines over the height of 0.52.
  const float edges = 0.5f + 0.5f * std::sin(p.y * 70);
  // Front, back, top and bottom stay plain: that is where z is beyond 0.28 or y beyond 0.24 from
  // the middle. The lines are left to the two ends.
  const bool face = std::abs(p.z) > kBrick.z / 2 - 0.02f || std::abs(p.y) > kBrick.y / 2 - 0.02f;
  return face ? kPaper : Lerp(kPaper, kInk, 0.55f * edges);
}

Shape Brick() {
  const Shape notes = Box(kBrick, 0.09f, 2).PaintedBy(PaperAt, kSatin);
  const Shape band = Box({0.22f, kBrick.y + 0.04f, kBrick.z + 0.04f}, 0.03f).Painted(Color::Hex(0xFFE9A8), kMatte);
  const Shape seal = Rod(0.15f, 0.03f, 0.012f, 14).Turned({90, 0, 0}).Moved({0, 0, -kBrick.z / 2 - 0.025f});
  const Shape portrait = Ellipsoid({0.09f, 0.11f, 0.02f}, 10).Moved({0.24f, 0.02f, -kBrick.z / 2 - 0.01f});
  const Shape corners =
      Rod(0.035f, 0.02f, 0.01f, 8).Turned({90, 0, 0}).Moved({-0.3f, 0.16f, -kBrick.z / 2 - 0.01f}).Paired();
  return notes + band + seal.Painted(kInk.Darker(0.25f), kSatin) +
         (portrait + portrait.Scaled({-1, 1, 1})).Painted(kInk, kMatte) + corners.Painted(kInk.Darker(0.15f), kMatte);
}

Material Tint(Color color) { return {.color = color, .gloss = 0.55f}; }

}  // namespace

MoneyBale& AddBale(Node& level, Cash cash, Vec2 place) {
  // Worked out from the place rather than drawn at random, so a level looks the same each time. It
  // stays within 14 degrees either way: a bale at (2.1, 8.52) leans by about -14.
  const float tilt = 14 * std::sin(5 * place.x + 3 * place.y);
  Node& node =
      AddModel(level, "Bale", CachedMesh(Brick), {.position = {place, 0}, .euler = {0, 0, tilt}, .layer = kMoneyLayer});
  // A sphere half as wide as the brick, with little friction, lets bales roll and slide instead of
  // jamming on their corners.
  node.Add<SphereCollider>({.radius = kBaleRadius, .surface = {.friction = 0.08f, .bounce = 0.12f}});
  // Locking z keeps the bales in the plane of the case, and continuous detection keeps a fast one
  // from skipping through a thin pin.
  node.Add<RigidBody>(
      {.gravityScale = 1.9f, .damping = 0.3f, .frozenPosition = {.z = true}, .interpolate = true, .continuous = true});
  return node.Add<MoneyBale>(
      {.thisIsGrey = cash == Cash::Grey,
       .looks = {.greyMaterial = Tint(Color::Hex(0xA7ADBD)), .greenMaterial = Tint(Color::Hex(0x7BE07A))}});
}

MeshPtr NoteMesh() {
  return CachedMesh([] {
    return Box({1, 0.5f, 0.04f}, 0.02f).Painted(kPaper, kMatte) +
           Rod(0.14f, 0.02f, 0.005f, 10).Turned({90, 0, 0}).Moved({0, 0, -0.03f}).Painted(kInk.Darker(0.2f), kMatte);
  });
}

MeshPtr StripMesh() {
  return CachedMesh([] { return Box({1, 0.12f, 0.03f}, 0.01f).Painted(kPaper, kMatte); });
}

}  // namespace zestivo::pull_the_pin_peppers::bales
