/*
 * Sets up the scenery around the crate: floor, tiled wall, splashes of paint, pallet, tins and
 * cans. Splat draws the shapes for both the wall and the pavement, and its callers paint, turn and
 * place them. Only the wall's colour comes from the layout, so the paintwork and the things are
 * cached and shared by the levels. Fixed seeds keep the splashes the same on every build.
 */
#include "game/minigames/hot_paint/street.h"

#include "engine/core/random.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::hot_paint {
namespace {

using namespace art;

constexpr float kWallZ = 4;
constexpr Color kLime = Color::Hex(0x9BE356);
constexpr Color kPavement = Color::Hex(0xE4E6F2);

struct Mark {
  Vec2 place;
  float size;
  Color color;
};

/// A flat splash with rounded arms and a few stray drops, about 1 in radius, facing -z.
Shape Splat(RandomStream& random) {
  constexpr int kArms = 8;
  std::vector<Vec2> outline;
  Shape drops;
  for (int arm = 0; arm < kArms; ++arm) {
    const auto at = [&](float step, float radius) {
      const float angle = kTau * (arm + step) / kArms;
      return Vec2(std::cos(angle), std::sin(angle)) * radius;
    };
    const float reach = random.Range(0.8f, 1.2f);
    // Each arm starts in a notch at 0.55 and rises to two points at the same reach, which gives it
    // a blunt end for the rounding to soften.
    outline.insert(outline.end(), {at(0, 0.55f), at(0.3f, reach), at(0.7f, reach)});
    // Short arms get a stray drop: a reach of 0.8 puts one at 1.05.
    if (reach < 0.95f) drops += Rod(0.11f, 0.02f, 0, 10).Placed(Vec3(at(0.5f, reach + 0.25f), 0), {90, 0, 0});
  }
  return Decal(RoundCorners(outline, 0.3f, 2)) + drops;
}

Shape Drips() {
  Shape drips;
  for (const Vec2& drip : {Vec2(-0.38f, 1.35f), Vec2(0.05f, 1.9f), Vec2(0.42f, 1.2f)}) {
    drips += Tube({{drip.x, 0, 0}, {drip.x, -drip.y, 0}}, {0.06f, 0.085f}, {.sides = 6, .steps = 1});
  }
  return drips.Scaled({1, 1, 0.1f});
}

Shape Mural() {
  constexpr Mark kSplats[] = {{{-2.75f, 6.5f}, 1.15f, kPink},  {{2.85f, 6.9f}, 1.05f, kSkyBlue},
                              {{-1.7f, 7.7f}, 0.55f, kYellow}, {{3.5f, 4.9f}, 0.7f, kLime},
                              {{-3.7f, 3.2f}, 0.8f, kSkyBlue}, {{3.7f, 2.2f}, 0.7f, kPink},
                              {{-2.6f, 10.6f}, 0.9f, kLime},   {{2.2f, 11}, 0.8f, kPink}};
  // Splat draws one number for each of its eight arms, so adding or removing an entry reshapes the
  // splashes that come after it.
  RandomStream random(11);
  Shape mural;
  float layer = 0;
  for (const Mark& splat : kSplats) {
    // Each splash comes 0.012 nearer to the viewer than the last, so overlapping ones do not
    // flicker. The eighth is at -0.096, which leaves the stars at -0.12 in front of them all.
    layer -= 0.012f;
    mural += (Splat(random) + Drips())
                 .Painted(splat.color.Lighter(0.12f), 0)
                 .Placed(Vec3(splat.place, layer), kZero, splat.size);
  }
  const Shape star = Extrusion(RoundCorners(StarOutline(5, 1, 0.5f), 0.15f, 2), 0.03f, 0.005f);
  for (const Mark& mark : {Mark{{-2.75f, 6.5f}, 0.45f, kPorcelain}, Mark{{2.85f, 6.9f}, 0.4f, kYellow}}) {
    mural += star.Painted(mark.color, 0).Placed(Vec3(mark.place, -0.12f), {0, 0, 6 * mark.place.x}, mark.size);
  }
  return mural.Moved({0, 0, kWallZ});
}

Shape Puddles() {
  constexpr Mark kPuddles[] = {{{-1.5f, -2.6f}, 0.8f, kPink},
                               {{0.5f, -3.6f}, 0.55f, kYellow},
                               {{1.7f, -2.2f}, 0.6f, kSkyBlue},
                               {{-0.9f, -5.2f}, 0.6f, kLime},
                               {{1.4f, -5.9f}, 0.7f, kPink}};
  RandomStream random(5);
  Shape puddles;
  for (const Mark& puddle : kPuddles) {
    // Turned from facing the viewer to lying flat, and lifted by 0.01 to clear the pavement at y =
    // 0.
    puddles += Splat(random)
                   .Painted(puddle.color, kSatin)
                   .Placed({puddle.place.x, 0.01f, puddle.place.y}, {90, 0, 0}, puddle.size);
  }
  return puddles;
}

Shape Tin(Color paint) {
  // The profile climbs the outside, goes over the rim at 0.86 and comes back to the axis at 0.78,
  // which is the surface of the paint.
  const Shape tin = Lathe({{0, 0, 0, kSteel},
                           {0.5f, 0, 0.05f},
                           {0.5f, 0.16f, 0, paint},
                           {0.5f, 0.58f, 0, kSteel},
                           {0.5f, 0.76f},
                           {0.55f, 0.78f},
                           {0.54f, 0.86f, 0.03f},
                           {0.45f, 0.85f},
                           {0.44f, 0.78f, 0, paint},
                           {0, 0.78f}},
                          18);
  // Its lower end is at 0.7, under the paint's surface, so the brush seems to stand in it.
  const Shape brush = Capsule({0.05f, 0.7f, 0}, {0.3f, 1.45f, 0.1f}, 0.07f, 6).Painted(kWood, kSatin);
  return tin + brush + Capsule({0.1f, 0.83f, -0.5f}, {0.1f, 0.55f, -0.48f}, 0.07f, 6).Painted(paint);
}

Shape SpareCan(Color paint) {
  return Lathe({{0, 0, 0, kSteel},
                {0.25f, 0, 0.04f},
                {0.24f, 0.07f, 0, paint},
                {0.24f, 0.28f, 0, kPorcelain},
                {0.24f, 0.5f, 0, paint},
                {0.24f, 0.72f, 0, kSteel},
                {0.24f, 0.9f, 0.13f},
                {0.08f, 0.92f, 0, kPorcelain},
                {0.08f, 1.06f, 0.03f},
                {0, 1.06f}},
               14);
}

Shape Things() {
  // Four slats 0.62 deep every 0.7 leave gaps of 0.08, and their top is at 0.48. The feet reach
  // 0.34, just into the slats, whose underside is at 0.32.
  const Shape pallet = Box({5.6f, 0.16f, 0.62f}, 0.06f).Moved({0, 0.4f, -0.65f}).Repeated(4, {0, 0, 0.7f}) +
                       Box({0.5f, 0.34f, 2.6f}, 0.06f).Moved({-2.4f, 0.17f, 0.45f}).Repeated(3, {2.4f, 0, 0});
  const Shape kerb = Box({16, 0.5f, 0.3f}).Moved({0, 0.2f, kWallZ}).Painted(kPorcelain, kSatin);
  return pallet.Painted(kSand, kMatte) + kerb + Tin(kPink).Moved({-2.45f, 0, -1.6f}) +
         SpareCan(kLime).Moved({-1.6f, 0, -1.45f}) + SpareCan(kYellow).Placed({-0.9f, 0.25f, -3.9f}, {0, 25, -90}) +
         Tin(kSkyBlue).Placed({2.6f, 0, -1.6f}, {0, 20, 0}, 0.9f);
}

}  // namespace

void AddStreet(Node& set, const Layout& layout) {
  // The floor ends at the wall: centred 7 before it and 14 deep, it runs from z = -10 to 4.
  AddFloor(set, {Checker(kPavement, kPavement.Darker(0.05f)), {0, 0, kWallZ - 7}, {14, 14}, 3});
  AddWall(set, {WallTiles(layout.wall, layout.wall.Lighter(0.6f)), {0, 7, kWallZ}, {14, 14}, 2.1f});
  AddTrim(set, "Paintwork", CachedMesh([] { return Mural() + Puddles(); }));
  AddModel(set, "Things", CachedMesh(Things));
}

}  // namespace zestivo::hot_paint
