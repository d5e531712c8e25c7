/*
 * Builds the seaside set from procedural shapes and supplies the light that goes with it. The
 * shape functions return bare geometry, which AddPier turns into meshes through CachedMesh and
 * hangs on the given node. The railing, the wares and the clouds already hold their place in the
 * set and are added without a placement, while the rest are modelled round their own origin and
 * placed by AddPier. Deck, railing and water share kDeck, kRailZ and kSea, so things that stand on
 * them should be placed from those.
 */
#include "game/minigames/cotton_pepper/pier.h"

#include "game/art/effects/idle_motions.h"
#include "game/art/food/peppers.h"
#include "game/art/props/fairground.h"
#include "game/art/props/kitchenware.h"
#include "game/art/props/outdoors.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"
#include "game/minigames/cotton_pepper/models.h"

namespace zestivo::cotton_pepper {
namespace {

using namespace art;

constexpr float kDeck = -2.7f;
constexpr float kRailZ = 7.4f;
constexpr float kSea = -4.2f;
constexpr Color kSeaBlue = Color::Hex(0x3FB8E8);
constexpr Color kFoam = Color::Hex(0xC9F3FF);
constexpr Color kPlank = Color::Hex(0xE9B57E);

Shape Railing() {
  constexpr float kHalf = 11;
  const Shape post = Rod(0.14f, 1.9f, 0.06f, 8).Painted(kPorcelain, kSatin);
  Shape rail = Capsule({-kHalf, 1.8f, 0}, {kHalf, 1.8f, 0}, 0.11f, 8).Painted(kPorcelain, kSatin) +
               Capsule({-kHalf, 0.95f, 0}, {kHalf, 0.95f, 0}, 0.07f, 6).Painted(kPorcelain, kSatin);
  // Twelve posts leave eleven gaps, so the step is 22 / 11 = 2 and the last post lands at x = 11,
  // level with the ends of the rails.
  rail += post.Moved({-kHalf, 0, 0}).Repeated(12, {2 * kHalf / 11, 0, 0});
  // atan2 can be negative, and adding a full turn keeps the result of fmod from being so. The
  // first 45 degrees of each quarter are red, which makes four red and four pale arcs: -30 degrees
  // becomes 330, then 60 within its quarter, and stays pale.
  const auto quartered = [](Vec3 p) { return std::fmod(std::atan2(p.z, p.x) + 2 * kPi, kPi / 2) < kPi / 4; };
  rail += Torus(0.5f, 0.17f, 20, 8)
              .PaintedBy([&](Vec3 p) { return quartered(p) ? kRed : kPorcelain; })
              .Placed({-3.9f, 1.35f, -0.2f}, {90, 0, 8});
  return rail.Moved({0, kDeck, kRailZ});
}

Shape Lighthouse() {
  Shape tower = Lathe({{1.0f, 0, 0, kPorcelain},
                       {0.95f, 1.2f, 0, kRed},
                       {0.88f, 2.4f, 0, kPorcelain},
                       {0.8f, 3.6f, 0, kRed},
                       {0.74f, 4.6f, 0.05f, kSlate},
                       {1.0f, 4.7f},
                       {1.0f, 4.85f, 0, kPorcelain},
                       {0.55f, 4.85f},
                       {0.55f, 5.5f, 0, Color::Hex(0xFFF2A8)},
                       {0.65f, 5.55f, 0, kRed},
                       {0.05f, 6.3f, 0.04f},
                       {0, 6.3f}},
                      18);
  const Shape rock = Ball(1.6f, 10).Scaled({1.6f, 0.5f, 1.2f}).Painted(Color::Hex(0xA9A2C4), kMatte);
  return rock + tower.Moved({0, 0.3f, 0});
}

Shape Boat() {
  const Shape hull = Ball(1, 12).Scaled({1.4f, 0.35f, 0.5f}).Painted(kYellow, kSatin).Moved({0, 0.1f, 0});
  const Shape sail = Extrusion({{0, 0}, {0.9f, 0}, {0, 1.6f}}, 0.05f, 0.02f).Painted(kPorcelain, kMatte);
  return hull + Capsule({0, 0.2f, 0}, {0, 1.9f, 0}, 0.04f, 5).Painted(kWood) + sail.Moved({0.05f, 0.35f, 0});
}

Shape Seagull() {
  const Shape body = Ellipsoid({0.22f, 0.2f, 0.36f}, 10).Painted(kPorcelain, kSatin);
  const Shape head = Ball(0.15f, 10).Painted(kPorcelain, kSatin).Moved({0, 0.22f, -0.24f});
  const Shape beak = Capsule({0, 0.2f, -0.36f}, {0, 0.18f, -0.5f}, 0.04f, 5).Painted(kYellow);
  const Shape wing =
      Ellipsoid({0.06f, 0.14f, 0.3f}, 8).Painted(kSteel, kSatin).Placed({0.2f, 0.04f, 0.05f}, {10, 0, -8});
  const Shape eye = Ball(0.03f, 5).Painted(kOutline).Moved({0.08f, 0.26f, -0.33f}).Paired();
  const Shape legs = Capsule({0.07f, -0.12f, 0}, {0.07f, -0.42f, 0}, 0.025f, 4).Painted(kOrange).Paired();
  return body + head + beak + wing.Paired() + eye + legs;
}

/// Candy that is done, kept upright for the customers.
Shape CandyRack() {
  const Shape jar =
      Lathe({{0, 0, 0, kCandyPink}, {0.45f, 0, 0.1f}, {0.5f, 0.7f, 0, kPorcelain}, {0.46f, 0.78f}, {0, 0.78f}}, 16);
  return jar + CandyOnStick(kCandyPink).Placed({-0.12f, 0.2f, 0}, {0, 0, 12}, 0.55f) +
         CandyOnStick(Color::Hex(0x8FD3FF)).Placed({0.14f, 0.2f, 0.05f}, {0, 0, -14}, 0.5f) +
         CandyOnStick(Color::Hex(0xFFE07A)).Placed({0, 0.2f, 0.15f}, {16, 0, 0}, 0.45f);
}

Shape CountWares() {
  Shape wares = Jar(kSugarRed, kYellow).Placed({-2.55f, 0, -0.7f}, {0, 20, 0}, 1.1f) +
                Jar(kCandyPink, kCandyBlush).Placed({-2.55f, 0, 0.5f}, {0, -15, 0}, 0.95f) +
                CandyRack().Placed({2.5f, 0, 0.6f}, {0, 30, 0}, 1.05f);
  wares += Pepper({PepperKind::Chili, kRed}).Placed({2.35f, 0.16f, -1.05f}, {0, 60, 0}, 0.55f);
  wares += Pepper({PepperKind::Chili, kYellow}).Placed({2.75f, 0.16f, -0.6f}, {0, -30, 0}, 0.5f);
  return wares;
}

Shape Bench() {
  const Shape seat = Box({3.4f, 0.25f, 1}, 0.1f).Painted(Color::Hex(0x4FB6A5), kSatin);
  const Shape leg = Box({0.2f, 1.2f, 0.9f}, 0.06f).Painted(kSlate, kSatin).Moved({1.4f, -0.6f, 0});
  // The legs reach 1.2 below the centre of the seat, so this lift brings their feet to y = 0 and
  // AddPier can place the bench at deck height.
  return (seat + leg.Paired()).Moved({0, 1.2f, 0});
}

Shape Awning() {
  // fmod keeps the sign of its dividend, so 20.5 is added to keep the sum positive across the
  // cloth, from -4.75 to 4.75. Without it the stripes would break left of zero. Each stripe is 0.7
  // wide: x = 0.5 gives 21, a multiple of 1.4, and starts a pink one.
  const Shape cloth =
      Box({9.5f, 0.3f, 2.4f}, 0.14f)
          .PaintedBy([](Vec3 p) { return std::fmod(p.x + 20.5f, 1.4f) < 0.7f ? kCandyPink : kPorcelain; }, kSatin);
  return cloth.Turned({-12, 0, 0}) + Valance(13, 0.72f, kCandyPink, kPorcelain).Moved({0, -0.3f, -1.2f});
}

Shape Clouds() {
  // Painted before it is flattened, so the colour ramp is measured on the cloud's unscaled height.
  const Shape cloud =
      Cloud()
          .PaintedBy([](Vec3 p) { return Lerp(Color::Hex(0xDDEFFF), kWhite, SmoothStep(-0.4f, 0.5f, p.y)); }, 0)
          .Scaled({1, 0.55f, 1});
  return cloud.Placed({-5.5f, 7.6f, 30}, {15, 0, 0}, 2.4f) + cloud.Placed({6.5f, 9.4f, 32}, {15, 180, 0}, 2.8f) +
         cloud.Placed({0.5f, 11.8f, 34}, {15, 90, 0}, 1.9f);
}

TexturePtr Waves() {
  return Cached([] {
    return PaintTexture(64, [](Vec2 uv) {
      const float crest = Noise(uv, {4, 4}) + 0.5f * Noise(uv * 2.0f, {8, 8});
      // Foam begins at a crest of 1.12 and is full at 1.32, where 15% of the blue still shows. A
      // crest of 1.22 lies halfway and mixes in 0.425 of foam.
      return Lerp(kSeaBlue, kFoam, 0.85f * SmoothStep(1.12f, 1.32f, crest));
    });
  });
}

}  // namespace

LightAndShadowSettings SeasideLight() {
  // The lower sky has the blue of the water, so the far edge of the sea does not stand out against
  // it.
  return {.customSkyBox = Sky{.top = Color::Hex(0x4FA9F5), .horizon = Color::Hex(0xCFF1FF), .bottom = kSeaBlue},
          .customSun = CustomSun{.euler = {46, 222, 0}, .light = {.color = Color::Hex(0xFFF1D6), .intensity = 1.15f}},
          .customShadowDistance = 27};
}

void AddPier(Node& set) {
  AddFloor(set, {Planks(kPlank), {0, kDeck, 1}, {26, 13}, 2.4f});
  // The deck ends at z = 1 + 13 / 2 = 7.5, and the sea begins there too, at 30 - 45 / 2. It drifts
  // along x only, so no gap opens between them.
  Node& sea = AddFloor(set, {Waves(), {0, kSea, 30}, {90, 45}, 11});
  sea.Add<Bob>({.distance = 0.6f, .period = 9, .axis = kRight});
  AddModel(set, "Railing", CachedMesh(Railing));
  AddTrim(set, "Lighthouse", CachedMesh(Lighthouse), {.position = {8.5f, kSea, 26}, .scale = Vec3(1.6f)});
  AddTrim(set, "Boat", CachedMesh(Boat), {.position = {-7, kSea + 0.1f, 20}, .euler = {0, 20, 0}, .scale = Vec3(1.3f)})
      .Add<Sway>({.degrees = 5, .period = 3.1f});
  AddTrim(set, "Clouds", CachedMesh(Clouds), {}, {.lit = false})
      .Add<Bob>({.distance = 0.8f, .period = 16, .axis = kRight});
  // The gull's legs end 0.42 below its origin, about 0.55 at this scale, so its feet come to 1.8
  // above the deck, the height of the top rail. Change either height and the other has to follow.
  AddModel(set, "Gull", CachedMesh(Seagull),
           {.position = {-2.3f, kDeck + 2.35f, kRailZ}, .euler = {0, 210, 0}, .scale = Vec3(1.3f)})
      .Add<Sway>({.degrees = 10, .period = 2.2f, .axis = kUp});
  AddModel(set, "Bench", CachedMesh(Bench), {.position = {0, kDeck, 4.6f}});
  AddModel(set, "Wares", CachedMesh(CountWares));
  AddTrim(set, "Bunting", CachedMesh([] { return Bunting({-7, 7.2f, 6}, {7, 7.6f, 6}, 11, 0.9f); }));
  AddModel(set, "Awning", CachedMesh(Awning), {.position = {0, 7.9f, 0.6f}});
}

}  // namespace zestivo::cotton_pepper
