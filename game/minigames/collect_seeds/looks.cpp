/*
 * Models what the level shows: the halved pepper and its painted inside, the knife, a seed, the
 * tray and the shed's props. The solids are put together from simple painted shapes, with sizes in
 * the units of the scene. The pepper's halves and the flesh texture are cached by look and by skin
 * color, since they take slicing and painting to make.
 */
#include "game/minigames/collect_seeds/looks.h"

#include "game/art/props/kitchenware.h"
#include "game/art/props/outdoors.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::collect_seeds {

using namespace art;

namespace {

constexpr Color kTerracotta = Color::Hex(0xE07A4F);
constexpr Color kSteelDark = Color::Hex(0x8EA3BF);

// Paints from the outside in, each layer over the last: skin, flesh, ribs, core. `uv` runs from 0
// to 1 and becomes a point from -1 to 1, so the middle of the texture is the middle of the pepper.
Color FleshColor(Vec2 uv, Color skin) {
  const Vec2 point = uv * 2.0f - 1.0f;
  const float radius = glm::length(point);
  const float angle = std::atan2(point.y, point.x);
  const Color flesh = Lerp(kSeed, kFlesh, 0.35f);
  Color color = Lerp(skin, flesh, Coverage(radius - 0.88f, 0.035f));
  // Ribs run in from the wall to the core.
  const float rib = std::abs(std::sin(2.5f * angle));
  // The sine is zero at every 72 degrees, which makes five ribs, and its absolute value agrees at
  // -180 and 180 degrees, so no seam shows. The ribs fade out at 0.8, short of the skin at 0.88.
  color = Lerp(color, flesh.Lighter(0.25f), Coverage(rib - 0.12f, 0.05f) * Coverage(radius - 0.8f, 0.05f) * 0.7f);
  // The core's edge swells to 0.46 where a rib meets it and draws in to 0.38 halfway between two
  // ribs.
  color = Lerp(color, Lerp(flesh, kSeed, 0.6f), Coverage(radius - 0.42f - 0.04f * std::cos(5 * angle), 0.04f));
  return color;
}

}  // namespace

PepperHalves HalvesOf(const PepperLook& look) {
  const auto& halves = Cached(
      [&] {
        const MeshPtr whole = Pepper(look).ToMesh();
        // The normal points to -z, so the upper part is the front half.
        return SliceMesh(*whole, {.point = {0, 0, -kCutDepth}, .normal = {0, 0, -1}}).value();
      },
      look);
  return {halves.upper, halves.lower};
}

Material FleshFace(Color skin) {
  const auto paint = [&] {
    return PaintTexture(128, [skin](Vec2 uv) { return FleshColor(uv, skin); }, {.repeat = false});
  };
  // The texture depends on the skin alone, so that is its key.
  return {.texture = Cached(paint, skin), .gloss = 0.45f, .glow = 0.3f};
}

Shape Knife() {
  // The blade lies in the xy plane, edge down, its middle at the origin; the handle runs on along +x.
  const std::vector<Vec2> blade{{-1.75f, 0.42f}, {-1.45f, 0.12f}, {-0.9f, -0.12f}, {0, -0.2f},
                                {1.15f, -0.2f},  {1.15f, 0.45f},  {0, 0.45f},      {-1.2f, 0.45f}};
  Shape knife = Extrusion(blade, 0.06f, 0.025f).Painted(kSteel, kGlossy);
  knife += Box({0.16f, 0.72f, 0.2f}, 0.06f).Painted(kSteelDark).Moved({1.2f, 0.12f, 0});
  knife += Capsule({1.3f, 0.12f, 0}, {2.55f, 0.16f, 0}, 0.19f, 14).Painted(kOrange, kSatin);
  // Set at the handle's radius on the -z side, which faces the viewer.
  for (const float x : {1.7f, 2.2f}) knife += Ball(0.05f, 8).Painted(kSteel).Moved({x, 0.14f, -0.19f});
  return knife;
}

Shape Seed() { return Ellipsoid({0.16f, 0.21f, 0.075f}, 10).Painted(kSeed, kSatin); }

Shape SeedTray(Vec3 size) {
  constexpr float kWall = 0.12f;
  Shape tray = Box({size.x, kWall, size.z}, 0.04f).Painted(kWood, kSatin).Moved({0, kWall / 2, 0});
  for (const float side : {-1.0f, 1.0f}) {
    // Walls are moved in by half their thickness to keep the outside at `size`: with a depth of
    // 2.6 the middle lies at 1.24 and the outer face at 1.3.
    tray += Box({size.x, size.y, kWall}, 0.05f)
                .Painted(kWood.Lighter(0.1f), kSatin)
                .Moved({0, size.y / 2, side * (size.z - kWall) / 2});
    tray += Box({kWall, size.y, size.z}, 0.05f)
                .Painted(kWood.Lighter(0.1f), kSatin)
                .Moved({side * (size.x - kWall) / 2, size.y / 2, 0});
  }
  return tray;
}

Shape ShedProps() {
  Shape props;
  // Two shelves on the boards behind the bench.
  for (const Vec3& shelf : {Vec3(-3.6f, 5.4f, 3.3f), Vec3(3.6f, 5.0f, 3.3f)}) {
    props += Shelf(3.4f).Moved(shelf);
  }
  // Things on a shelf stand 0.1 above its position: 5.5 on the left, 5.1 on the right.
  props += PottedHerb(kTerracotta).Scaled(1.1f).Moved({-4.6f, 5.5f, 3.1f});
  props += Jar(kSeed, kGreen).Scaled(0.9f).Moved({-3.5f, 5.5f, 3.1f});
  props += Jar(Color::Hex(0x6B4A2E), kRed).Scaled(0.8f).Moved({-2.6f, 5.5f, 3.1f});
  props += Jar(kSeed, kYellow).Scaled(0.85f).Moved({2.7f, 5.1f, 3.1f});
  props += PottedHerb(kTerracotta.Lighter(0.15f)).Moved({3.8f, 5.1f, 3.1f});
  // Seed packets leaning on the wall.
  const Color packets[] = {kRed, kYellow, kPurple};
  for (int i = 0; i < 3; ++i) {
    // Each packet stands 0.05 nearer the viewer than the last and leans differently, by 8, -1 and
    // -10 degrees, so that the overlapping ones stay apart.
    props += Box({0.55f, 0.75f, 0.05f}, 0.03f)
                 .Painted(kPorcelain, kSatin)
                 .Placed({4.4f + 0.3f * i, 5.45f, 3.2f - 0.05f * i}, {-8, 0, 8.0f - 9.0f * i});
    // A flattened ball on the packet's front, turned with it.
    props += Ball(0.15f, 10)
                 .Painted(packets[i])
                 .Scaled({1, 1.3f, 0.3f})
                 .Placed({4.4f + 0.3f * i, 5.45f, 3.15f - 0.05f * i}, {-8, 0, 8.0f - 9.0f * i});
  }
  // Pots stacked at the ends of the bench.
  for (const Vec3& pot : {Vec3(-4.3f, 0, 1.4f), Vec3(4.4f, 0, 1.7f)}) {
    // The profile climbs the outside, crosses the rim and runs down the inside to a floor at 0.2,
    // so the pot is open at the top.
    const Shape flowerpot =
        Lathe({{0.35f, 0}, {0.5f, 0.7f}, {0.58f, 0.72f}, {0.58f, 0.86f}, {0.5f, 0.86f}, {0.42f, 0.2f}, {0.01f, 0.2f}},
              20)
            .Painted(kTerracotta, kSatin);
    // The second pot sits tilted in the first, its foot at 0.8, just below the rim at 0.86.
    props += flowerpot.Moved(pot) + flowerpot.Turned({0, 0, 12}).Moved(pot + Vec3(0.1f, 0.8f, 0.1f));
  }
  props += Bush(kGreen).Scaled(0.55f).Moved({-4.3f, 0.75f, 2.6f});
  props += ChiliString().Scaled(1.1f).Moved({5.2f, 7.4f, 3.2f});
  props += WindowFrame({3.2f, 2.4f}).Moved({0, 6.6f, 3.35f});
  return props;
}

}  // namespace zestivo::collect_seeds
