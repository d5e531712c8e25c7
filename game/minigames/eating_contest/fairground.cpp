/*
 * Builds a level's scenery under one node of its own, from the colours and columns of its layout.
 * AddFairground chooses barn or tent and places everything at fixed depths, while the functions
 * above it shape the models. Those go through CachedMesh, with a second argument wherever the
 * shape depends on the layout, the row or the side. Random details come from fixed seeds, so a
 * rebuilt scene looks the same.
 */
#include "game/minigames/eating_contest/fairground.h"

#include "engine/core/random.h"
#include "game/art/effects/chasing_lights.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/model.h"
#include "game/art/props/fairground.h"
#include "game/art/props/kitchenware.h"
#include "game/art/props/outdoors.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::eating_contest {
namespace {

using namespace art;

constexpr float kTentZ = 7.5f;
// The stage floor, below the table's top at y = 0. The table's skirt is 1.9 high and centred at
// -0.97, so it ends at -1.92, just inside the floor; change the two together.
constexpr float kGround = -1.9f;

/// The onlookers along the rope: simple figures, cheap enough to be many, in two rows that bob in turn.
Shape CrowdRow(int count, float width, uint64_t seed) {
  RandomStream whims(seed);
  constexpr Color kShirts[] = {kShirt, kRed, kGoGreen, kOrange, kPurple, kSkyBlue, kPink, kYellow};
  constexpr Color kSkins[] = {kSkin, kSkinTan, kSkinDark};
  constexpr Color kHats[] = {kRed, kYellow, kSkyBlue, kPorcelain};
  Shape crowd;
  for (int i = 0; i < count; ++i) {
    // Each figure gets the middle of its own equal slot, then a small shift. With 7 figures over a
    // width of 13, a slot is about 1.86 wide and the first figure stands at -5.57, give or take
    // 0.2.
    const float x = Lerp(-width / 2, width / 2, (static_cast<float>(i) + 0.5f) / static_cast<float>(count)) +
                    whims.Range(-0.2f, 0.2f);
    const float height = whims.Range(0.85f, 1.15f);
    const Color shirt = kShirts[whims.Int(0, static_cast<int>(std::size(kShirts)))];
    const Color skin = kSkins[whims.Int(0, static_cast<int>(std::size(kSkins)))];
    Shape figure = Ellipsoid({0.62f, 0.9f, 0.5f}, 10).Painted(shirt, kSatin).Moved({0, 0.8f, 0}) +
                   Ball(0.52f, 12).Painted(skin, kSatin).Moved({0, 2.05f, 0});
    if (whims.Chance(0.5f)) {
      figure += Lathe({{0.5f, 0}, {0.5f, 0.08f}, {0.3f, 0.1f}, {0.28f, 0.4f, 0.1f}, {0, 0.42f}}, 12)
                    .Painted(kHats[whims.Int(0, static_cast<int>(std::size(kHats)))])
                    .Moved({0, 2.4f, 0});
    }
    // A raised arm, waving a little flag.
    if (whims.Chance(0.4f)) {
      figure += Capsule({0.45f, 1.2f, 0}, {0.75f, 2.4f, 0}, 0.13f, 6).Painted(shirt);
      figure += Sheet({0.5f, 0.35f})
                    .Painted(kHats[whims.Int(0, static_cast<int>(std::size(kHats)))], 0)
                    .Moved({1.0f, 2.6f, 0});
    }
    // Scaling comes before the move, so a figure grows from its origin at the ground and its place
    // in the row isn't scaled.
    crowd += figure.Scaled(height).Moved({x, 0, whims.Range(-0.2f, 0.2f)});
  }
  return crowd;
}

/// The white cross-braced doors of a barn and a hay loft above them, on the wall behind the stage.
Shape BarnTrim(Color trim) {
  const Shape post = Box({0.35f, 8, 0.2f}, 0.08f).Painted(trim, kSatin);
  const Shape beam = Box({9, 0.35f, 0.2f}, 0.08f).Painted(trim, kSatin);
  const Shape brace = Box({0.3f, 6.4f, 0.15f}, 0.07f).Painted(trim, kSatin);
  const Shape doors = post.Moved({-4.4f, 2.1f, 0}) + post.Moved({4.4f, 2.1f, 0}) + post.Moved({0, 2.1f, 0}) +
                      beam.Moved({0, 6, 0}) + beam.Moved({0, -1.8f, 0}) + brace.Placed({-2.2f, 2.1f, 0}, {0, 0, 34}) +
                      brace.Placed({2.2f, 2.1f, 0}, {0, 0, -34});
  const Shape hay = Box({2.2f, 1.1f, 1.2f}, 0.25f).Painted(Color::Hex(0xF2C94C), kMatte);
  // Barrel and hay are modelled with y = 0 as the ground: a bale 1.1 high is centred at 0.55. The
  // last move lowers that to the stage floor and brings the trim 0.15 in front of the wall.
  return (doors + Barrel().Placed({-6.3f, 0, -0.9f}, {0, 20, 0}, 0.9f) + hay.Moved({6.2f, 0.55f, -0.8f}) +
          hay.Placed({6.0f, 1.65f, -0.8f}, {0, 8, 0}, 0.9f))
      .Moved({0, kGround, kTentZ - 0.15f});
}

Shape Rope() {
  Shape rope;
  for (const float x : {-7.5f, -4.6f, 4.6f, 7.5f}) rope += Rod(0.12f, 1.5f, 0.05f, 8).Painted(kCoin).Moved({x, 0, 0});
  rope += Tube({{-7.5f, 1.35f, 0}, {-6, 0.95f, 0}, {-4.6f, 1.35f, 0}}, {0.08f}, {.sides = 6}).Painted(kRed);
  rope += Tube({{4.6f, 1.35f, 0}, {6, 0.95f, 0}, {7.5f, 1.35f, 0}}, {0.08f}, {.sides = 6}).Painted(kRed);
  return rope;
}

/// The table's skirt and its plates, one at each queue point.
Shape TableAndPlates(const Layout& layout) {
  const float length = kTableFar - kTableNear;
  const Shape skirt = Box({kTableWidth + 0.2f, 1.9f, length + 0.2f}, 0.12f)
                          .Painted(layout.dressing.check.Lighter(0.15f), kSatin)
                          .Moved({0, -0.97f, (kTableFar + kTableNear) / 2});
  Shape plates;
  for (const TrueDirection side : {TrueDirection::LeftSide, TrueDirection::RightSide}) {
    for (const Vec3& point : ColumnPoints(layout.columns, side))
      plates += Plate(kSkyBlue, 16).Scaled(0.52f).Moved(point);
  }
  // Lifted a hair off y = 0, where the cloth lies, so that the two surfaces don't coincide.
  return skirt + plates.Moved(kUp * 0.01f);
}

Shape Balloons(uint64_t seed) {
  RandomStream whims(seed);
  constexpr Color kColors[] = {kRed, kYellow, kSkyBlue, kPink, kGoGreen, kPurple};
  Shape bunch;
  for (int i = 0; i < 5; ++i) {
    const Vec3 at{whims.Range(-0.9f, 0.9f), whims.Range(2.2f, 3.4f), whims.Range(-0.4f, 0.4f)};
    // The string's end is given relative to the balloon, so after the move all five ends meet at
    // the bunch's origin. Five consecutive indices out of six colours never repeat one within a
    // bunch.
    bunch += Balloon(-at, kColors[(i + seed) % std::size(kColors)]).Moved(at);
  }
  return bunch;
}

void AddLights(Node& set, const Dressing& dressing) {
  std::vector<Vec3> places;
  for (int i = 0; i <= 26; ++i) {
    const float t = static_cast<float>(i) / 26;
    // The absolute sine over three half waves hangs the lights in three swags; without it the
    // middle one would arch upwards. Light 13 has t = 0.5, a sine of -1 and so the lowest height,
    // 2.7.
    places.emplace_back(Lerp(-8.0f, 8.0f, t), 3.4f - 0.7f * std::abs(std::sin(t * kPi * 3)), 0);
  }
  set.AddChild("Lights", {.position = {0, 0, kTentZ - 0.4f}})
      .Add<ChasingLights>({.places = places, .radius = dressing.evening ? 0.16f : 0.12f, .stepsPerSecond = 5});
}

}  // namespace

Vec3 OutOfScene(TrueDirection side) { return {side == TrueDirection::LeftSide ? -9.0f : 9.0f, -2.5f, -1.5f}; }

void AddFairground(Node& level, const Layout& layout) {
  const Dressing& dressing = layout.dressing;
  // The index is the distance from the first layout, so the argument must be an element of
  // Layouts() itself; a copy would give a meaningless variant for the cached meshes below.
  const int variant = static_cast<int>(&layout - Layouts().data());
  Node& set = level.AddChild("Fairground");

  AddFloor(set, {Planks(dressing.boards), {0, kGround, -2}, {16, 19}, 3.5f});
  if (dressing.barn) {
    AddWall(set, {Planks(dressing.tent), {0, kGround + 6, kTentZ}, {14, 12}, 3});
    AddModel(set, "BarnTrim", CachedMesh([&] { return BarnTrim(dressing.tentStripe); }, variant));
  } else {
    AddWall(set, {Stripes(dressing.tent, dressing.tentStripe), {0, kGround + 6, kTentZ}, {14, 12}, 2.2f});
  }
  AddLights(set, dressing);

  for (int row = 0; row < 2; ++row) {
    // Row 0 has 7 figures over 13 units at z = 5.6, row 1 has 6 over 11 at z = 4.4, nearer the
    // camera. Their different seeds and bob periods keep them from looking or moving alike.
    AddTrim(set, "Crowd", CachedMesh([row] { return CrowdRow(7 - row, 13 - 2.0f * row, 7 + row); }, row),
            {.position = {0, kGround, 5.6f - 1.2f * row}})
        .Add<Bob>({.distance = 0.05f, .period = 0.42f + 0.08f * row});
  }
  if (dressing.barn) {
    AddTrim(set, "Fence", CachedMesh([] {
              return Fence(9).Moved({-5.4f, 0, 0}) + Fence(9).Moved({5.4f, 0, 0});
            }),
            {.position = {0, kGround, 4.3f}});
  } else {
    AddTrim(set, "Rope", CachedMesh(Rope), {.position = {0, kGround, 4.3f}});
  }
  for (const float side : {-1.0f, 1.0f}) {
    AddTrim(set, "Balloons", CachedMesh([side] { return Balloons(side < 0 ? 1 : 4); }, side),
            {.position = {side * 4.9f, 0.2f, 5.8f}})
        .Add<Sway>({.degrees = 5, .period = 3.1f});
    // Both buntings share one mesh, as its shape doesn't depend on the side; height, depth and the
    // opposite tilts come from the placement alone.
    AddTrim(set, "Bunting", CachedMesh([] {
              return Bunting({-7, 0, 0}, {7, 0, 0}, 19, 1.1f);
            }),
            {.position = {0, 4.4f + side * 0.3f, 5 + side * 0.8f}, .euler = {0, 0, side * 5}})
        .Add<Sway>({.degrees = 10, .axis = kRight});
  }

  AddFloor(set, {Gingham(dressing.cloth, dressing.check),
                 {0, 0, (kTableFar + kTableNear) / 2},
                 {kTableWidth, kTableFar - kTableNear},
                 1.4f});
  AddTrim(set, "Table", CachedMesh([&] { return TableAndPlates(layout); }, variant));
}

}  // namespace zestivo::eating_contest
