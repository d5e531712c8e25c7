/*
 * Builds the room round the microscope out of shapes made in code. The functions at the top return
 * plain shapes, standing on y = 0 or already placed against the bench and the wall; AddLab and
 * AddMicroscope pass them through CachedMesh and hang the models on the caller's node. The wall,
 * the bench, the shelves and the chart take their depth from kWallZ, and the burner, its flask,
 * the flame and the steam take their place from kBurner, so each group moves together. The
 * microscope gets a node of its own, because kEyepiece is measured in that node's space.
 */
#include "game/minigames/microscope_search/lab.h"

#include "game/art/effects/idle_motions.h"
#include "game/art/effects/streams.h"
#include "game/art/food/peppers.h"
#include "game/art/props/kitchenware.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::microscope_search {
namespace {

using namespace art;

constexpr float kWallZ = 3.6f;
constexpr float kBenchFront = -3.2f;
constexpr Color kTile = Color::Hex(0xC9EEFF);
constexpr Color kGrout = Color::Hex(0x8CC8EC);
constexpr Color kBenchTop = Color::Hex(0xC8F4EA);
constexpr Color kCupboard = Color::Hex(0x7FC8F8);
constexpr Color kBody = Color::Hex(0x3D7BEB);
constexpr Color kLime = Color::Hex(0xA6E34A);
constexpr Color kBerry = Color::Hex(0xE8489A);
constexpr Vec3 kBurner{-1.95f, 0, 1.2f};

/// A conical flask standing on y = 0, filled to a third.
Shape Flask(Color liquid, float scale) {
  // Each point gives a radius and a height first. Between the heights 0.35 and 0.36 the outline
  // steps in from 0.45 to 0.2 and the colour changes from liquid to glass, which draws the
  // liquid's surface. The last point, at 1.1, lies below the lip at 1.26, so the mouth is a hollow
  // and not a flat cap.
  return Lathe({{0, 0, 0, liquid},
                {0.55f, 0, 0.1f},
                {0.45f, 0.35f},
                {0.2f, 0.36f, 0, Color::Hex(0xDDF3FF)},
                {0.14f, 0.9f},
                {0.14f, 1.2f},
                {0.19f, 1.24f, 0.03f},
                {0.12f, 1.26f},
                {0, 1.1f}},
               16)
      .Scaled(scale);
}

/// A round-bottomed flask on a short foot.
Shape RoundFlask(Color liquid, float scale) {
  const Shape bulb = Lathe({{0, 0, 0, liquid},
                            {0.28f, 0.05f, 0.1f},
                            {0.5f, 0.4f, 0.3f},
                            {0.52f, 0.5f, 0, Color::Hex(0xDDF3FF)},
                            {0.4f, 0.85f, 0.2f},
                            {0.12f, 1.0f, 0.05f},
                            {0.12f, 1.45f},
                            {0.17f, 1.5f, 0.03f},
                            {0, 1.45f}},
                           16);
  return bulb.Scaled(scale);
}

Shape TestTubeRack() {
  // Paired adds the mirror image across x = 0 and is called on the post alone, so one post at 0.8
  // holds up both ends.
  Shape rack = Box({1.7f, 0.12f, 0.5f}, 0.05f).Moved({0, 0.06f, 0}) +
               Box({1.7f, 0.1f, 0.5f}, 0.05f).Moved({0, 0.55f, 0}) +
               Box({0.1f, 0.6f, 0.45f}, 0.04f).Moved({0.8f, 0.3f, 0}).Paired();
  // The wood goes on before the tubes are added; painting the rack later would cover their colours
  // too.
  rack = rack.Painted(kWood, kSatin);
  constexpr Color kTubes[] = {kRed, kYellow, kLime, kBerry};
  for (int i = 0; i < 4; ++i) {
    // The tubes stand at -0.56, -0.185, 0.19 and 0.565. The odd ones are filled 0.1 higher, and
    // the glass starts 0.05 above the end of the liquid's line, so the two heights must change
    // together.
    const float x = -0.56f + 0.375f * i;
    rack += Capsule({x, 0.15f, 0}, {x, 0.55f + 0.1f * (i % 2), 0}, 0.11f, 10).Painted(kTubes[i]);
    rack += Capsule({x, 0.6f + 0.1f * (i % 2), 0}, {x, 1.05f, 0}, 0.12f, 10).Painted(Color::Hex(0xE4F6FF));
  }
  return rack;
}

Shape Cupboards() {
  constexpr float kDepth = 0.6f;
  Shape doors =
      Box({16, 2.9f, 0.2f}, 0.05f).Painted(kCupboard.Darker(0.3f), kMatte).Moved({0, -1.75f, kBenchFront + 0.4f});
  for (int i = 0; i < 4; ++i) {
    // The doors are centred at -3.75, -1.25, 1.25 and 3.75. They are 2.35 wide at a spacing of
    // 2.5, so a gap of 0.15 shows the darker panel behind them as a seam.
    const float x = -3.75f + 2.5f * i;
    doors += Box({2.35f, 2.7f, 0.2f}, 0.12f, 2).Painted(kCupboard, kSatin).Moved({x, -1.75f, kBenchFront + 0.2f});
    doors += Capsule({x + 0.75f, -0.75f, kBenchFront + 0.05f}, {x + 0.75f, -1.45f, kBenchFront + 0.05f}, 0.07f, 8)
                 .Painted(kPorcelain);
  }
  // The slab is 7.4 deep and centred at z = -0.1, so it runs from -3.8, which is 0.6 in front of
  // kBenchFront, back to the wall at 3.6. Being 0.4 thick and centred at -0.2, it has its top at y
  // = 0, where the props stand. The paint is applied before the move, so p.z counts from the
  // slab's own middle.
  const Shape top = Box({16, 0.4f, kWallZ - kBenchFront + kDepth}, 0.18f, 2)
                        .PaintedBy([](Vec3 p) { return Lerp(kPorcelain, kBenchTop, SmoothStep(-3, 1, p.z)); }, kSatin)
                        .Moved({0, -0.2f, (kWallZ + kBenchFront - kDepth) / 2});
  return top + doors;
}

Shape Shelves() {
  const Shape left = Shelf(2.6f, kPorcelain) + Flask(kLime, 0.7f).Moved({-0.75f, 0, -0.35f}) +
                     Jar(kYellow, kBody).Placed({0.05f, 0, -0.35f}, kZero, 0.8f) +
                     RoundFlask(kBerry, 0.6f).Moved({0.8f, 0, -0.35f});
  const Shape right = Shelf(2.6f, kPorcelain) + Jar(kRed, kYellow).Placed({-0.85f, 0, -0.35f}, kZero, 0.85f) +
                      Flask(Color::Hex(0x5BC0FF), 0.8f).Moved({0, 0, -0.35f}) +
                      TestTubeRack().Placed({0.75f, 0, -0.35f}, kZero, 0.6f);
  // Both shelves are filled around their own origin and lifted with what stands on them; the last
  // move sets the pair against the wall.
  return (left.Moved({-3.0f, 5.3f, 0}) + right.Moved({3.2f, 6.2f, 0})).Moved({0, 0, kWallZ});
}

/// A pepper on a framed chart, the lab's pride.
Shape Chart() {
  // The wooden board is 0.125 wider on each side and lies 0.05 further back, so it shows only as a
  // frame round the white one.
  const Shape board = Box({2.3f, 2.8f, 0.12f}, 0.06f).Painted(kPorcelain, kMatte) +
                      Box({2.55f, 3.05f, 0.1f}, 0.08f).Painted(kWood, kSatin).Moved({0, 0, 0.04f});
  Shape lines;
  for (int i = 0; i < 3; ++i) {
    lines += Box({0.9f - 0.2f * i, 0.09f, 0.04f}, 0.03f).Moved({0.45f, -0.55f - 0.3f * i, -0.07f});
  }
  const Shape pepper = Pepper({PepperKind::Bell, kRed}).Placed({-0.45f, 0.35f, -0.2f}, {0, 20, 0}, 0.95f);
  const Shape dots = Ball(0.13f, 8).Painted(kLime).Moved({0.55f, 0.7f, -0.08f}) +
                     Ball(0.1f, 8).Painted(kSkyBlue).Moved({0.8f, 0.3f, -0.08f});
  return (board + lines.Painted(kSlate.Lighter(0.4f), 0) + pepper + dots).Placed({0.4f, 4.1f, kWallZ - 0.1f}, kZero);
}

Shape BenchProps() {
  const Shape burner = Rod(0.35f, 0.12f).Painted(kSlate).Moved({0, 0.06f, 0}) +
                       Rod(0.12f, 0.7f).Painted(kSteel).Moved({0, 0.45f, 0}) +
                       Torus(0.42f, 0.05f, 18, 6).Painted(kSteel).Moved({0, 1.05f, 0}) +
                       Capsule({0.4f, 1.05f, 0}, {0.4f, 0.1f, 0}, 0.04f, 6).Painted(kSteel).Ringed(3);
  // The flask's foot is at 0.95, a little below the ring at 1.05, so the bulb sinks into the ring
  // instead of balancing on it.
  return burner.Moved(kBurner) + RoundFlask(kLime, 0.95f).Moved(kBurner + Vec3(0, 0.95f, 0)) +
         Flask(kYellow, 0.7f).Moved({2.25f, 0, -0.2f}) + Flask(kBerry, 0.95f).Moved({2.6f, 0, 1.6f}) +
         Jar(Color::Hex(0x5BC0FF), kRed).Placed({-2.1f, 0, 2.7f}, kZero, 1.1f);
}

/// Stands on y = 0 and faces -z; the eyepiece leans back towards the scientist on its left.
Shape Microscope() {
  const Shape base = Box({1.9f, 0.45f, 2.3f}, 0.2f, 2).Painted(kPorcelain).Moved({0, 0.22f, 0.25f}) +
                     Rod(0.25f, 0.1f, 0.04f).Painted(kYellow).Moved({0, 0.47f, -0.2f});
  const Shape arm = Tube({{0, 0.4f, 0.95f}, {0, 1.6f, 1.1f}, {0, 2.8f, 0.85f}, {0, 3.5f, 0.3f}}, {0.42f, 0.36f, 0.34f},
                         {.sides = 14, .steps = 4})
                        .Painted(kBody);
  // The stage's top is at 1.55 + 0.08 = 1.63, and the glass slip, 0.04 thick and centred at 1.65,
  // rests exactly on it.
  const Shape stage = Box({1.7f, 0.16f, 1.5f}, 0.06f).Painted(kSlate, kSatin).Moved({0, 1.55f, -0.2f}) +
                      Box({1.0f, 0.04f, 0.42f}, 0.02f).Painted(Color::Hex(0xD9F6FF)).Moved({0, 1.65f, -0.3f}) +
                      Ellipsoid({0.14f, 0.04f, 0.1f}, 8).Painted(kLime).Moved({0, 1.68f, -0.3f}) +
                      Capsule({-0.55f, 1.7f, -0.85f}, {-0.55f, 1.7f, 0.25f}, 0.04f, 6).Painted(kSteel).Paired();
  const Shape knob =
      Rod(0.3f, 0.16f, 0.05f).Painted(kYellow) + Rod(0.18f, 0.24f, 0.05f).Painted(kYellow).Moved({0, 0.1f, 0});
  // The turn by -90 degrees lays the knob's upright axis along +x, with its small disc outwards;
  // the mirror image serves the other side of the arm.
  const Shape knobs = knob.Placed({0.42f, 1.9f, 1.05f}, {0, 0, -90}).Paired();
  const Shape head = Box({1.1f, 0.8f, 1.4f}, 0.35f, 3).Painted(kPorcelain).Moved({0, 3.45f, 0});
  // The turret reaches from 2.75 to 3.05, where the underside of the head begins (3.45 - 0.4).
  const Shape turret =
      Lathe({{0, 0, 0, kSteel}, {0.45f, 0.05f, 0.05f}, {0.5f, 0.25f, 0.05f}, {0, 0.3f}}, 18).Moved({0, 2.75f, -0.2f});
  const Shape objective =
      Rod(0.13f, 0.55f, 0.05f, 10).Painted(kSteel) + Rod(0.14f, 0.08f, 0.02f, 10).Painted(kRed).Moved({0, 0.08f, 0});
  // The side lenses are tilted so that their lower ends spread away from the middle one, which
  // points straight down at the slip.
  const Shape objectives = objective.Placed({0, 2.5f, -0.2f}, kZero) +
                           objective.Placed({0.3f, 2.55f, -0.1f}, {0, 0, 20}, 0.8f) +
                           objective.Placed({-0.3f, 2.55f, -0.1f}, {0, 0, -20}, 0.8f);
  // The eyepiece: a tube from the head, tipped back and to the left, with a soft black cup.
  const Vec3 from{0, 3.75f, 0.1f};
  // The tube and its cup both end at offsets from kEyepiece, so they follow when that constant
  // changes. The tube's lower end stays inside the head, which spans 3.05 to 3.85 in height, and
  // no gap opens there.
  const Shape eyepiece = Capsule(from, kEyepiece + Vec3(0.08f, -0.2f, 0), 0.2f, 12).Painted(kBody) +
                         Capsule(kEyepiece + Vec3(0.05f, -0.25f, 0), kEyepiece + Vec3(-0.02f, 0.05f, 0), 0.25f, 12)
                             .Painted(kSlate, kSatin);
  return base + arm + stage + knobs + head + turret + objectives + eyepiece;
}

}  // namespace

LightAndShadowSettings LabLight() {
  return {.customSkyBox = Sky{.top = Color::Hex(0xBFE6FF), .horizon = kTile, .bottom = kCream},
          .customSun = CustomSun{.euler = {42, 28, 0}, .light = {.color = Color::Hex(0xFFF4E2), .intensity = 1.1f}},
          .customShadowDistance = 24};
}

void AddLab(Node& set) {
  AddWall(set, {WallTiles(kTile, kGrout), {0, 5, kWallZ}, {16, 12}, 1.6f});
  AddModel(set, "Bench", CachedMesh(Cupboards), {}, {.gloss = 0.8f});
  AddModel(set, "Shelves", CachedMesh([] { return Shelves() + Chart(); }));
  AddModel(set, "BenchProps", CachedMesh(BenchProps));
  AddFlame(set, {.position = kBurner + Vec3(0, 0.55f, 0), .euler = kPointingUp, .scale = 0.5f, .reach = 0.25f})
      .Options.rate = 18;
  // The steam starts just inside the flask's mouth: the foot is at 0.95 and the lip at 1.5 of a
  // flask scaled by 0.95, which makes 0.95 + 1.425 = 2.375.
  AddSteam(set, {.position = kBurner + Vec3(0, 2.35f, 0), .euler = kPointingUp, .scale = 0.45f, .reach = 0.7f})
      .Options.rate = 2.5f;
}

// The node is turned by -14 degrees, so a point such as kEyepiece has to go through the node's
// transform; adding it to kMicroscopePlace would miss the spot.
Node& AddMicroscope(Node& set) {
  return AddModel(set, "Microscope", CachedMesh(Microscope), {.position = kMicroscopePlace, .euler = {0, -14, 0}});
}

}  // namespace zestivo::microscope_search
