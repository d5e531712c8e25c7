/*
 * Models the set of the sorting game from simple shapes. The bench top lies at y = 0 and the floor
 * at -kBenchHeight, so crates, pots and basket can stand at height 0. Depth is layered along z:
 * bench, glazing bars, bushes, trees, then the painted meadow. AddGreenhouse makes the shared
 * surroundings, while the other functions add the pieces that a level needs.
 */
#include "game/minigames/sort_peppers/greenhouse.h"

#include "game/art/food/peppers.h"
#include "game/art/props/kitchenware.h"
#include "game/art/props/outdoors.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::sort_peppers {
namespace {

using namespace art;

constexpr float kGlassZ = 9.5f;
constexpr Color kTerracotta = Color::Hex(0xD9714A);
constexpr Color kBenchWood = Color::Hex(0xB9784A);
constexpr Color kCrateWood = Color::Hex(0xE8B27A);
constexpr Color kFrame = Color::Hex(0xF6FFF9);

/// A long slatted table top on trestles, wider than the crates.
Shape Bench() {
  // Half the thickness of 0.22 is taken off the height, which puts the upper face at y = 0.
  Shape bench = Box({10.5f, 0.22f, 8.6f}, 0.06f).Moved({0, -0.11f, 0.8f}).Painted(kBenchWood, kSatin);
  bench += Box({10.7f, 0.3f, 0.25f}, 0.06f).Moved({0, -0.2f, -3.4f}).Painted(kBenchWood.Darker(0.15f), kSatin);
  // Centred half its height down, so the leg reaches from the top to the floor. The two pairs
  // stand at z -3.1 and 4.4, inside the top, which spans -3.5 to 5.1.
  const Shape leg = Box({0.3f, kBenchHeight, 0.3f}, 0.06f).Moved({4.8f, -kBenchHeight / 2, -3.1f});
  bench += (leg.Paired() + leg.Paired().Moved({0, 0, 7.5f})).Painted(kBenchWood.Darker(0.25f), kSatin);
  return bench;
}

/// Upright panes of glass in white glazing bars, with the garden showing through.
Shape Glazing() {
  Shape glazing;
  // Seven uprights, from x = -7.8 to 7.8. Only the bars are modelled; the gaps between them serve
  // as the panes.
  for (int i = -3; i <= 3; ++i) {
    glazing += Box({0.16f, 14, 0.16f}, 0.04f).Moved({i * 2.6f, 3, kGlassZ - 0.3f});
  }
  for (const float y : {-1.6f, 2.6f, 6.8f}) glazing += Box({20, 0.16f, 0.16f}, 0.04f).Moved({0, y, kGlassZ - 0.3f});
  return glazing.Painted(kFrame, kSatin);
}

/// Bushes and trees in the garden outside, softly lit.
Shape Garden() {
  Shape garden;
  // Colours alternate and sizes cycle through 1.8, 2.1 and 2.4, so neighbours differ without any
  // random choice.
  for (int i = 0; i < 7; ++i) {
    const float x = -8.4f + i * 2.8f;
    garden +=
        Bush(i % 2 ? kGreen : kGreen.Lighter(0.15f)).Scaled(1.8f + 0.3f * (i % 3)).Moved({x, -2.2f, kGlassZ + 1.5f});
  }
  // The trees stand at z 13.5 and 14, behind the bushes at 11 and in front of the meadow at 17.5.
  garden += Tree(kGreen.Darker(0.1f)).Scaled(2.2f).Moved({-5.2f, -2.4f, kGlassZ + 4});
  garden += Tree(kGreen.Lighter(0.1f)).Scaled(2.6f).Moved({5.8f, -2.4f, kGlassZ + 4.5f});
  return garden;
}

/// Terracotta pots of herbs and a row of seedlings along the bench's back.
Shape Pots() {
  Shape pots;
  for (const float x : {-4.4f, 4.4f}) pots += PottedHerb(kTerracotta).Scaled(1.5f).Moved({x, 0, 3.9f});
  pots += PottedHerb(kTerracotta.Lighter(0.1f)).Scaled(1.2f).Moved({-4.5f, 0, -2.6f});
  for (int i = 0; i < 5; ++i) {
    pots += Flower(i % 2 ? kYellow : kPink).Scaled(0.9f).Moved({-2.6f + i * 1.1f, 0, 4.5f});
  }
  return pots;
}

/// A green watering can with its rose held up.
Shape WateringCan() {
  const Shape body = Lathe({{0, 0, 0, kGreen}, {0.5f, 0, 0.06f}, {0.5f, 0.8f, 0.06f}, {0.35f, 0.95f}, {0, 0.95f}});
  const Shape spout = Capsule({0.3f, 0.3f, 0}, {1.05f, 1.05f, 0}, 0.07f).Painted(kGreen.Darker(0.1f));
  // The spout rises by 0.75 over a run of 0.75, so a turn of 45 degrees sets the rose square on
  // its end.
  const Shape rose = Rod(0.15f, 0.12f).Turned({0, 0, -45}).Moved({1.1f, 1.1f, 0}).Painted(kSteel);
  const Shape handle = Torus(0.33f, 0.06f, 16, 6).Turned({90, 0, 0}).Moved({-0.15f, 0.95f, 0}).Painted(kGreen);
  return body.Painted(kGreen, kSatin) + spout + rose + handle;
}

}  // namespace

void AddGreenhouse(Node& stage) {
  AddFloor(stage, {.texture = WallTiles(kTerracotta.Lighter(0.2f), kCream),
                   .center = {0, -kBenchHeight, 2},
                   .size = {30, 30},
                   .tile = 2});
  AddWall(stage, {.texture = Meadow(kGreen.Lighter(0.35f), kGreen.Lighter(0.1f)),
                  .center = {0, 3, kGlassZ + 8},
                  .size = {40, 24},
                  .tile = 6});
  AddTrim(stage, "Garden", CachedMesh(Garden));
  AddTrim(stage, "Glazing", CachedMesh(Glazing));
  AddModel(stage, "Bench", CachedMesh(Bench));
  AddModel(stage, "Pots", CachedMesh(Pots));
  AddModel(stage, "Can", CachedMesh(WateringCan), {.position = {-4.2f, 0, 1.2f}, .euler = {0, 200, 0}});
}

void AddCrate(Node& level, const CrateLayout& crate) {
  // The footprint is both the crate's size and its cache key, so crates of one shape share a mesh.
  // Anything else that came to vary in the model would have to join the key.
  const Vec2 size = FootprintOf(crate);
  AddModel(level, "Crate",
           CachedMesh(
               [size] {
                 return Crate({size.x, 0.55f, size.y}, kCrateWood);
               },
               size),
           {.position = crate.center});
}

Eater& AddGardener(Node& level, const Layout& layout) {
  return AddEater(level, {.look = layout.gardener, .mood = Mood::Eager, .chinUp = 24},
                  {.position = layout.gardenerAt, .scale = Vec3(0.95f)});
}

void AddBasket(Node& level) {
  AddModel(level, "Basket", CachedMesh([] {
             // The profile ends at height 0.8, and the ring at 0.78 covers that edge as a rim.
             const Shape basket = Lathe({{0, 0, 0}, {0.8f, 0, 0.1f}, {1.05f, 0.75f, 0.08f}, {0.95f, 0.8f}}, 20);
             return basket.Painted(kWood.Lighter(0.1f), kMatte) +
                    Torus(1.0f, 0.08f, 20, 6).Moved({0, 0.78f, 0}).Painted(kWood.Darker(0.1f), kMatte);
           }),
           {.position = kBasketAt});
}

MeshPtr VegetableModel(int kind) {
  // Takes the numbers that KindOfLetter gives: 1 for R, 2 for G, 3 for Y. The default case serves
  // 3 but would also draw a yellow pepper for 0, the empty place, so callers have to skip empty
  // places first.
  switch (kind) {
    case 1:
      return PepperMesh({.kind = PepperKind::Bell, .color = kRed, .detail = Detail::Prop});
    case 2:
      return PepperMesh({.kind = PepperKind::Jalapeno, .color = kGreen, .detail = Detail::Prop});
    default:
      return PepperMesh({.kind = PepperKind::Bell, .color = kYellow, .detail = Detail::Prop});
  }
}

}  // namespace zestivo::sort_peppers
