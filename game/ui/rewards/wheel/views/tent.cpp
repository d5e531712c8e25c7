/*
 * Models the booth around the wheel and places it on the stage. Each shape function returns
 * coloured geometry in its own space, and AddTent turns these into cached models under one "Tent"
 * node. The roof, valance and bulbs share the eave and the stripe width, and the stand is built
 * from kAxle, so a change to one of these values moves all that hangs on it.
 */
#include "game/ui/rewards/wheel/views/tent.h"

#include "game/art/effects/chasing_lights.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/model.h"
#include "game/art/palette.h"
#include "game/art/props/fairground.h"
#include "game/art/props/outdoors.h"
#include "game/art/props/treasure.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::wheel_of_fortune {

namespace {

using namespace art;

constexpr Color kCanvas = Color::Hex(0xFF6B5E);
constexpr float kRingRadius = 4.3f;
constexpr float kWallDistance = 3.4f;
constexpr Vec3 kEave{0, 8.95f, 1};
constexpr int kStripes = 15;
constexpr float kStripeWidth = 0.82f;

Shape Ring() {
  constexpr int kRays = 24;
  // One wedge of 360 / 24 = 15 degrees. It starts at a radius of 0.01 instead of 0, so that its
  // inner edge does not shrink to a point.
  const Shape ray = Patch(
      2, 1, [](float u, float v) { return AngleAxis(360 * u / kRays, kUp) * kForward * Lerp(0.01f, kRingRadius, v); });
  const Shape rays = ray.Painted(kPorcelain, kMatte) + ray.Turned({0, 360.0f / kRays, 0}).Painted(kSand, kMatte);
  // The kerb's inner wall stands at 4.22, inside the rays' end at 4.3, and so covers their rim.
  const Shape kerb = Lathe({{kRingRadius + 0.4f, -0.3f, 0, kCanvas},
                            {kRingRadius + 0.4f, 0.14f, 0.12f},
                            {kRingRadius - 0.08f, 0.14f, 0.12f},
                            {kRingRadius - 0.08f, -0.05f}},
                           48);
  // The pale and the sandy ray form a pair of 30 degrees, and twelve pairs close the circle. The
  // number of rays must therefore be even.
  return rays.Ringed(kRays / 2) + kerb.WithGloss(kSatin);
}

/// On the lawn in front of the ring, which only a tall screen shows.
Shape Flowerbed() {
  constexpr Color kPetals[] = {kPorcelain, kPink, kYellow};
  Shape bed = Bush().Placed({2.6f, 0, -5.3f}, kZero, 0.65f).Paired();
  for (int i = 0; i < 7; ++i) {
    // Seven flowers from x = -1.86 to 1.86, in three colours by turns and staggered between two
    // rows.
    bed += Flower(kPetals[i % 3]).Placed({0.62f * (i - 3), 0, i % 2 ? -6.2f : -5.9f}, kZero, 0.85f);
  }
  // Lowered to the lawn, which AddTent lays at -0.3.
  return bed.Moved(kDown * 0.3f);
}

Shape Roof() {
  Shape roof;
  for (int i = 0; i < kStripes; ++i) {
    const Shape stripe = Patch(4, 5, [i](float u, float v) {
      // Measured from the middle of the roof: the 15 stripes span -6.15 to 6.15 at the eave.
      const float across = (i + u - kStripes / 2.0f) * kStripeWidth;
      // Towards the back, v = 1, the roof narrows to 0.4 of its width and rises to 5.4. The sine
      // lifts the middle of each stripe by 0.12 and leaves the seams level, so that neighbours
      // meet.
      return Vec3(across * (1 - 0.6f * v), 3.4f * v + 2 * v * v + 0.12f * std::sin(u * kPi), 5 * v);
    });
    // With an odd number of stripes both outer ones get the canvas colour.
    roof += stripe.Painted(i % 2 ? kPorcelain : kCanvas, kSatin);
  }
  const Shape beam = Capsule({-7, 0, -0.05f}, {7, 0, -0.05f}, 0.15f).Painted(kCoin);
  // The valance takes the roof's stripe count and width, so that its pieces line up with the
  // stripes.
  return (roof + beam + Valance(kStripes, kStripeWidth, kCanvas, kPorcelain)).Moved(kEave);
}

Shape Hangings() {
  const Shape drapes = Drape({2.3f, 9.4f}, 4.7f, kCanvas).Moved({-4.9f, 9.2f, 2.6f}).Paired();
  return drapes + Bunting({-4.4f, 7.7f, 1.6f}, {-0.7f, 8.7f, 1.6f}, 6, 0.5f).Paired();
}

Shape Stand() {
  // The frame stands 0.75 behind the axle to leave room for the wheel in front of it.
  const Vec3 top = kAxle + kForward * 0.75f;
  const Shape leg = Capsule({1.75f, 0.2f, top.z}, top, 0.25f, 12).Painted(kShirt) +
                    Ellipsoid({0.55f, 0.3f, 0.55f}).Painted(kCoin).Moved({1.78f, 0.1f, top.z});
  const Shape brace = Capsule({-1.4f, 1.05f, top.z}, {1.4f, 1.05f, top.z}, 0.15f).Painted(kCoin);
  // Only one leg is modelled, and Paired adds its mirror image. The star sits at the top, where
  // the legs meet.
  return leg.Paired() + brace + PlumpStar(kCoin).Placed(top + kBack * 0.25f, kZero, 0.7f);
}

Shape Takings() {
  return Barrel().Placed(kZero, kZero, 0.95f) + HeapOfCoins({0.5f, 0.4f, 0.5f}, 9, 0.42f, 1).Moved({0, 1.25f, 0}) +
         HeapOfCoins({0.55f, 0.3f, 0.45f}, 8, 0.42f, 2).Moved({-0.15f, 0, -0.95f});
}

void AddBalloons(Node& stage, Vec3 anchor) {
  struct Tied {
    Vec3 knot;
    Color color;
  };
  constexpr Tied kBunch[] = {
      {{0.25f, 2.15f, 0.35f}, kGreen}, {{-0.45f, 1.3f, 0}, kYellow}, {{0.4f, 1.05f, -0.4f}, kRed}};
  for (const Tied& tied : kBunch) {
    // The colour, not the knot, goes along with the builder to tell the meshes apart, so each
    // balloon of the bunch needs a colour of its own.
    AddModel(stage, "Balloon", CachedMesh([&] { return Balloon(tied.knot, tied.color); }, tied.color),
             {.position = anchor, .scale = Vec3(0.88f)})
        .Add<Sway>({.degrees = 3.5f, .period = 2 + tied.knot.y / 2});
  }
}

std::vector<Vec3> EaveBulbs() {
  std::vector<Vec3> places;
  // Eleven bulbs, one at the middle of each of the inner stripes. The beam's front is at -0.2 from
  // the eave, so at -0.24 they sit on it.
  for (int i = -5; i <= 5; ++i) places.push_back(kEave + Vec3(i * kStripeWidth, 0, -0.24f));
  return places;
}

}  // namespace

void AddTent(Node& stage) {
  Node& tent = stage.AddChild("Tent");
  // The lawn lies 0.3 below the ring's floor, deep enough to meet the foot of the kerb.
  AddFloor(tent, {Meadow(kGrass, kGrass.Darker(0.1f)), {0, -0.3f, -4}, {14, 16}, 4});
  AddWall(tent, {Stripes(kMint, kMint.Lighter(0.6f)), {0, 4.8f, kWallDistance}, {12, 10.4f}, 1.5f});
  AddTrim(tent, "Ring", CachedMesh(Ring), {.position = {0, 0, -0.4f}});
  // Roof, hangings and flowers do not move, so they are joined into a single mesh.
  AddTrim(tent, "Dressing", CachedMesh([] { return Roof() + Hangings() + Flowerbed(); }));
  AddModel(tent, "Stand", CachedMesh(Stand));
  AddModel(tent, "Takings", CachedMesh(Takings), {.position = {2.75f, 0, -0.9f}});
  AddBalloons(tent, {2.95f, 1.1f, -0.7f});
  tent.Add<ChasingLights>({.places = EaveBulbs(), .radius = 0.13f, .stepsPerSecond = 3});
}

}  // namespace zestivo::wheel_of_fortune
