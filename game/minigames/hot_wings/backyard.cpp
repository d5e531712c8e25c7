/*
 * Builds the scenery round the bowl: a checked table top, a fenced garden behind it, a lit grill,
 * drifting clouds and two swaying strings of lights. The shape functions only describe geometry
 * round a local origin; AddBackyard passes them to the mesh cache and places the results as nodes
 * under the caller's set. The constants for lawn, table edge and fence are used by the shapes and
 * the floors alike, so changing one moves both.
 */
#include "game/minigames/hot_wings/backyard.h"

#include "game/art/effects/idle_motions.h"
#include "game/art/effects/streams.h"
#include "game/art/food/peppers.h"
#include "game/art/props/kitchenware.h"
#include "game/art/props/outdoors.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::hot_wings {
namespace {

using namespace art;

constexpr float kLawn = -2.2f;
constexpr float kTableEdge = 1.7f;
constexpr float kFenceZ = 8.2f;
constexpr Vec3 kGrill{2.8f, 0.35f, 4.1f};
constexpr Color kLeaves = Color::Hex(0x7CC65A);

Shape Garden() {
  Shape garden = Fence(15, Color::Hex(0xFFE2C0)).Scaled({1.9f, 2.5f, 1.6f}).Moved({0, kLawn, kFenceZ});
  // Each Vec3 packs a bush rather than a point: x, then z in the y slot, then the scale. The first
  // one stands at x = -4.3, z = 7.2 and is 1.35 times its size.
  for (const Vec3& bush : {Vec3(-4.3f, 7.2f, 1.35f), Vec3(-2.3f, 7.5f, 1), Vec3(5, 7.2f, 1.2f)}) {
    garden += Bush(kLeaves).Placed({bush.x, kLawn, bush.y}, kZero, bush.z);
  }
  for (const float x : {-4.6f, -1.6f, 1.7f, 4.8f}) {
    garden += Bush(Lerp(kLeaves, kSand, 0.25f)).Placed({x, kLawn + 0.7f, kFenceZ + 1.9f}, {0, 30 * x, 0}, 1.9f);
  }
  garden += Tree(kLeaves).Placed({-5.6f, kLawn, kFenceZ + 1.2f}, kZero, 1.6f) +
            Tree(kLeaves).Placed({5.9f, kLawn, kFenceZ + 1.2f}, {0, 60, 0}, 1.75f);
  for (int i = 0; i < 5; ++i) {
    garden +=
        Flower(i % 2 ? kPink : kPorcelain).Placed({-4.6f + 0.65f * i, kLawn, 5.9f + 0.35f * (i % 2)}, kZero, 1.5f);
  }
  return garden;
}

/// Centred on its grate.
Shape Grill() {
  const Shape kettle = Lathe({{0, -0.95f, 0, Color::Hex(0x566098)},
                              {1.15f, -0.85f, 0.6f},
                              {1.25f, -0.08f, 0, kSteel},
                              {1.33f, -0.06f},
                              {1.3f, 0.08f, 0.05f},
                              {1.17f, 0.06f},
                              {1.15f, -0.1f, 0, Color::Hex(0x40305A)},
                              {0, -0.12f}});
  // The legs are in the grill's own space, where the lawn is at -2.2 - 0.35 = -2.55, so their feet
  // meet the ground only while the node sits at kGrill's height.
  Shape grill = kettle + Capsule({0, -0.7f, 0.6f}, {0, kLawn - kGrill.y, 1.05f}, 0.08f, 6).Ringed(3).Painted(kSteel);
  // Each bar is a chord of a circle of radius about 1.2, so its ends run into the rim: half is 1.2
  // at the middle and 0.8 at x = 0.9. The bound of 1 lies well between 0.9 and 1.2, so rounding in
  // the float steps can't add or drop a bar.
  for (float x = -0.9f; x < 1; x += 0.3f) {
    const float half = std::sqrt(1.45f - x * x);
    grill += Capsule({x, 0, -half}, {x, 0, half}, 0.04f, 5).Painted(kSteel);
  }
  // The count grows with the radius to keep the coals about half a unit apart: 0.4 * 13 gives 5
  // and 0.85 * 13 gives 11 after the cut to int.
  for (const float radius : {0.4f, 0.85f}) {
    grill += Ellipsoid({0.2f, 0.08f, 0.17f}, 6)
                 .Painted(Color::Hex(0xFF6A1F), 0)
                 .Moved({radius, -0.12f, 0})
                 .Ringed(static_cast<int>(radius * 13));
  }
  const Shape sausage = Tube({{-0.42f, 0, 0}, {0, 0, 0.08f}, {0.42f, 0, 0}}, {0.15f}, {.sides = 8, .steps = 2});
  return grill + sausage.Painted(Color::Hex(0xE8834A)).Moved({-0.25f, 0.18f, -0.65f}).Repeated(3, {-0.08f, 0, 0.42f});
}

Shape Corn() {
  Shape cob = Capsule({0, -0.45f, 0}, {0, 0.45f, 0}, 0.19f, 8).Painted(kOrange.Lighter(0.3f));
  // Kernels only on the side that shows.
  for (float angle = -80; angle <= 80; angle += 40) {
    cob += Ball(0.095f, 6)
               .Moved({0, -0.48f, -0.18f})
               .Repeated(7, {0, 0.16f, 0})
               .Turned({0, angle, 0})
               .Painted(kYellow.Lighter(0.15f));
  }
  const Shape husk = Ellipsoid({0.14f, 0.3f, 0.07f}, 8).Placed({0.13f, 0.72f, -0.05f}, {0, 0, -25}).Paired();
  // The last turn lays the cob flat and brings the kernels, which were built on the -z side, to
  // the top.
  return (cob + husk.Painted(kLeaves, kSatin)).Turned({90, 0, 0});
}

Shape Lemonade() {
  const Shape glass = Lathe({{0, 0, 0, Color::Hex(0xFFE66B)},
                             {0.33f, 0, 0.08f},
                             {0.42f, 0.85f, 0, kPorcelain},
                             {0.44f, 1.05f, 0.03f},
                             {0.38f, 1.05f},
                             {0.37f, 0.88f, 0, Color::Hex(0xFFEE8F)},
                             {0, 0.88f}},
                            18);
  return glass + Tube({{0, 0.8f, 0}, {0.12f, 1.4f, 0}, {0.45f, 1.6f, 0}}, {0.05f}, {.sides = 6}).Painted(kPink) +
         Rod(0.24f, 0.07f, 0.03f, 12).Painted(kGreen).Placed({-0.38f, 1.08f, 0}, {90, 0, 0});
}

Shape TableThings() {
  const Shape corn = Plate(kYellow) + Corn().Moved({-0.27f, 0.32f, 0}).Repeated(2, {0.54f, 0, 0.05f});
  // Covers the cut edge of the cloth: it is wider than the cloth's 14 units, and its top stands
  // 0.03 above the table.
  const Shape hem = Capsule({-8, -0.07f, kTableEdge}, {8, -0.07f, kTableEdge}, 0.1f, 8).Painted(kPorcelain, kMatte);
  return hem + corn.Placed({-1.9f, 0, -4.15f}, {0, -35, 0}, 0.8f) + Lemonade().Moved({2.75f, 0, 0.55f}) +
         Pepper({PepperKind::Chili, kRed}).Placed({-0.4f, 0.17f, -4.5f}, {0, 70, 0}, 0.62f) +
         Pepper({PepperKind::Jalapeno, kGreen}).Placed({0.6f, 0.2f, -5.7f}, {0, -50, 0}, 0.65f);
}

constexpr int kBulbCount = 13;
// From a socket to the middle of its bulb. The bulbs and the halos both use it, so they stay
// together.
constexpr Vec3 kToBulb{0, -0.32f, 0};

// A parabola for t from 0 to 1: x runs from -5.5 to 5.5, and y is 0 at both ends and -1.1 in the
// middle.
Vec3 OnWire(float t) { return {11 * (t - 0.5f), -4.4f * t * (1 - t), 0}; }

// The half step keeps the bulbs off the ends of the wire; bulb 6 of 13 gets t = 0.5, the lowest
// point.
Vec3 SocketOf(int bulb) { return OnWire((bulb + 0.5f) / kBulbCount); }

/// Hangs from the x axis.
Shape StringOfLights() {
  constexpr Color kBulbs[] = {Color::Hex(0xFFFAC8), Color::Hex(0xFFFDF0), Color::Hex(0xFFEE99)};
  Shape lights = Tube({OnWire(0), OnWire(0.25f), OnWire(0.5f), OnWire(0.75f), OnWire(1)}, {0.03f}, {.sides = 4})
                     .Painted(kSlate, 0);
  for (int i = 0; i < kBulbCount; ++i) {
    lights += (Rod(0.075f, 0.16f, 0, 6).Painted(kSlate, 0).Moved({0, -0.08f, 0}) +
               Ellipsoid({0.17f, 0.21f, 0.17f}, 10).Painted(kBulbs[i % 3]).Moved(kToBulb))
                  .Moved(SocketOf(i));
  }
  return lights;
}

Shape Halos() {
  Shape halos;
  for (int i = 0; i < kBulbCount; ++i) halos += Sheet(Vec2(1.05f)).Placed(SocketOf(i) + kToBulb, {25, 0, 0});
  return halos;
}

TexturePtr HaloTexture() {
  return PaintTexture(32, [](Vec2 uv) {
    // The edges are given in reverse, so alpha is 0.8 at the centre and falls to 0 half a width
    // out, which keeps the border of the square sheet from showing.
    return kYellow.Lighter(0.5f).WithAlpha(0.8f * SmoothStep(0.5f, 0.05f, glm::length(uv - 0.5f)));
  });
}

void AddLights(Node& set, const NodeSettings& placement) {
  Node& lights = AddTrim(set, "Lights", CachedMesh(StringOfLights), placement, {.glow = 1});
  AddTrim(lights, "Halos", CachedMesh(Halos), {},
          {.texture = Cached(HaloTexture), .blend = Blend::Alpha, .lit = false});
  // Turns about the x axis, on which both ends of the wire lie, so the string swings while its
  // ends stay put.
  lights.Add<Sway>({.degrees = 7, .period = 3.4f, .axis = kRight});
}

Shape Clouds() {
  const Shape cloud =
      Cloud()
          .PaintedBy(
              [](Vec3 p) { return Lerp(Color::Hex(0xFFC98F), Color::Hex(0xFFD6DE), SmoothStep(-0.4f, 0.5f, p.y)); }, 0)
          .Scaled({1, 0.6f, 1});
  return cloud.Placed({-3.2f, 3.5f, 14}, {20, 0, 0}, 1.2f) + cloud.Placed({3.4f, 4.3f, 14}, {20, 180, 0}, 1);
}

void AddGrill(Node& set) {
  Node& grill = AddModel(set, "Grill", CachedMesh(Grill), {.position = kGrill}, {.glow = 0.15f});
  AddFlame(grill, {.position = {0.4f, 0, 0.35f}, .euler = kPointingUp, .scale = 0.7f, .reach = 0.45f}).Options.rate =
      22;
  AddSteam(grill, {.position = {0.2f, 0.7f, 0.3f}, .euler = kPointingUp, .scale = 0.7f, .reach = 0.6f}).Options.rate =
      3;
}

}  // namespace

LightAndShadowSettings EveningLight() {
  return {.customSkyBox = Sky{.top = Color::Hex(0xC878C8), .horizon = Color::Hex(0xFFD860), .bottom = kSand},
          .customSun = CustomSun{.euler = {44, 226, 0}, .light = {.color = Color::Hex(0xFFE2B4), .intensity = 1.15f}},
          .customShadowDistance = 27};
}

void AddBackyard(Node& set) {
  AddFloor(set, {Gingham(kPorcelain, Color::Hex(0xFF8C86)), {0, 0, kTableEdge - 6}, {14, 12}, 1.25f});
  AddFloor(set, {Meadow(kGrass, kLeaves), {0, kLawn, kFenceZ - 2}, {20, 8}, 4});
  AddTrim(set, "Garden", CachedMesh(Garden));
  AddModel(set, "TableThings", CachedMesh(TableThings));
  AddTrim(set, "Clouds", CachedMesh(Clouds), {}, {.lit = false})
      .Add<Bob>({.distance = 0.4f, .period = 14, .axis = kRight});
  AddGrill(set);
  // The ends are 5.5 from the middle, so a tilt of 3 degrees lifts one by about 0.29 and lowers
  // the other as much.
  AddLights(set, {.position = {0, 3.2f, 7}, .euler = {0, 0, 3}});
  AddLights(set, {.position = {0, 7.3f, 7.5f}, .euler = {0, 0, -5}});
}

}  // namespace zestivo::hot_wings
