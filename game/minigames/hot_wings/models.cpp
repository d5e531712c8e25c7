/*
 * Shapes the wings, the bowl, the sauce and the bottle from simple solids, and sets how glazed a
 * drumstick looks. The height of the bowl's floor, its radius and the bottle's reach are constants
 * shared with the code that places the colliders, the sauce and the stream, so what is drawn and
 * what is touched agree only while both use them.
 */
#include "game/minigames/hot_wings/models.h"

#include "game/art/food/peppers.h"
#include "game/art/model.h"
#include "game/art/shapes/solids.h"

namespace zestivo::hot_wings {

using namespace art;

const Shape& DrumstickMeat() {
  return Cached([] {
    // A product of three sines, between -1 and 1. It drives both the surface, by up to 6 percent
    // in or out, and the darker paint in the hollows.
    const auto lumps = [](Vec3 p) {
      return std::sin(p.x * 13 + p.y * 5) * std::sin(p.y * 12 + p.z * 4) * std::sin(p.z * 13 + p.x * 3 + 1);
    };
    const auto roasted = [&](Vec3 p) {
      const Color crust = Lerp(Color::Hex(0xFFB83D), Color::Hex(0xE08A2B), SmoothStep(-0.35f, 0.55f, p.y));
      return Lerp(crust, Color::Hex(0xB85A18), 0.6f * SmoothStep(0.1f, -0.7f, lumps(p)));
    };
    return Tube({{0, -0.32f, 0}, {0.02f, 0.05f, 0}, {0, 0.46f, 0}}, {0.43f, 0.42f, 0.31f, 0.19f, 0.16f},
                {.sides = 18, .steps = 5})
        .Warped([&](Vec3 p) { return p * (1 + 0.06f * lumps(p)); })
        .PaintedBy(roasted);
  });
}

Shape DrumstickBone() {
  const Shape knuckle = Ball(0.135f, 10).Moved({0.095f, 0.95f, 0});
  return (Capsule({0, 0.5f, 0}, {0, 0.9f, 0}, 0.095f, 8) + knuckle.Paired()).Painted(kPorcelain, kSatin);
}

Shape WingBowl() {
  constexpr Color kGlaze = Color::Hex(0x22B5C9);
  // The profile runs from the middle of the underside up the outer wall, over the rim and down to
  // the middle of the floor inside.
  return Lathe({{0, 0, 0, kGlaze},
                {1.55f, 0, 0.2f},
                {1.9f, 0.45f, 0, kPorcelain},
                {2.02f, 0.66f, 0, kGlaze},
                {2.2f, 1.05f},
                {kBowlRadius + 0.06f, 1.1f, 0.05f},
                {kBowlRadius + 0.04f, kBowlHeight, 0.1f},
                {2.13f, kBowlHeight, 0.08f, kPorcelain},
                {1.95f, 0.8f},
                {1.55f, kBowlFloor, 0.4f},
                {0, kBowlFloor}},
               48);
}

Shape SaucePool() {
  return Lathe({{1.5f, 0}, {2, 0.5f, 0.06f}, {1.8f, 0.53f}, {0, 0.55f}}, 40).PaintedBy([](Vec3 p) {
    return Lerp(Color::Hex(0x9C0F10), Color::Hex(0xC9200F), SmoothStep(1.3f, 2, std::hypot(p.x, p.z)));
  });
}

Shape HotSauce() {
  const Shape bottle = Lathe({{0, 0, 0, kSauce},
                              {0.52f, 0, 0.16f},
                              {0.52f, 0.24f, 0, kYellow},
                              {0.53f, 0.32f, 0, kSeed},
                              {0.53f, 1.1f, 0, kYellow},
                              {0.52f, 1.18f, 0, kSauce},
                              {0.52f, 1.45f, 0.24f},
                              {0.2f, 1.8f, 0.2f},
                              {0.2f, 2.02f, 0, kStem},
                              {0.27f, 2.02f},
                              {0.27f, 2.26f, 0.07f},
                              {0.13f, 2.28f},
                              {0.08f, 2.5f, 0.03f},
                              {0, 2.5f}},
                             24);
  // The warp bends the flattened chili round the label, whose radius is 0.53. Its parabola is
  // close to the circle there: at x = 0.3 it gives z = -0.44 against -0.437.
  const Shape emblem = Pepper({PepperKind::Chili, kRed})
                           .Scaled({1.25f, 0.4f, 1})
                           .Turned({-90, 0, 0})
                           .Placed({0, 0.71f, 0}, {0, 0, -32}, 0.4f)
                           .Warped([](Vec3 p) { return Vec3(p.x, p.y, p.z - 0.53f + p.x * p.x); });
  // Moves the origin up from the base to the point about which the grip tips the bottle.
  return (bottle + emblem).Moved({0, -kBottleReach, 0});
}

Node& AddDrumstick(Node& parent, const NodeSettings& placement) {
  Node& meat = AddModel(parent, "Drumstick", CachedMesh([] { return DrumstickMeat(); }), placement);
  AddTrim(meat, "Bone", CachedMesh(DrumstickBone));
  ShowGlaze(meat, 0);
  return meat;
}

void ShowGlaze(Node& drumstick, float coat) {
  Material& meat = drumstick.Get<MeshRenderer>().Materials[0];
  // Half a coat gives a colour of 1, 0.67, 0.7 and a gloss of 0.775. The bone is a child node and
  // keeps its look.
  meat.color = Lerp(kWhite, Color{1, 0.34f, 0.4f}, coat);
  meat.gloss = Lerp(0.55f, 1.0f, coat);
  meat.glow = 0.1f;
}

}  // namespace zestivo::hot_wings
