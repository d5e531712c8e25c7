/*
 * Models the diner from simple solids: counter, back wall, crockery, a glass of milk and a poop
 * with eyes. AddDiner lays flat patterned floors and walls and adds the solid dressing as one
 * merged mesh; AddCrockery merges a layout's dishes in the same way. The helpers build their parts
 * around a local origin, and the caller moves them into place. Fronts face -z, so details such as
 * eyes and photographs are offset that way.
 */
#include "game/minigames/peppermeter/diner.h"

#include "game/art/food/peppers.h"
#include "game/art/model.h"
#include "game/art/props/kitchenware.h"
#include "game/art/props/outdoors.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::peppermeter {
namespace {

using namespace art;

constexpr float kWallZ = 9;
constexpr Color kChrome = Color::Hex(0xDCE6F2);
constexpr Color kPoop = Color::Hex(0x8A5230);

// Two chrome rails, with a strip of trim below the first. AddDiner shifts the lot by -9.6 in z,
// which puts the near rail on the counter's front edge and the far one 0.1 short of kCounterBack.
Shape CounterEdge(Color trim) {
  const Shape rail = Capsule({-9, 0, 0}, {9, 0, 0}, 0.16f, 12);
  return rail.Painted(kChrome) + rail.Painted(kChrome).Moved({0, 0, kCounterBack + 9.5f}) +
         Box({18, 0.6f, 0.3f}, 0.12f, 2).Painted(trim, kSatin).Moved({0, -0.42f, 0.05f});
}

/// A framed photograph of a past champion: a little face over a red ribbon.
Shape Portrait(Color frame, Color shirt, int seed) {
  // The seed varies the picture: odd seeds tilt by 4 degrees and even ones by -3, and seeds that
  // divide by three get the tan skin.
  const float tilt = seed % 2 ? 4 : -3;
  Shape picture =
      Box({1.1f, 1.3f, 0.12f}, 0.05f, 2).Painted(frame, kSatin) +
      Box({0.9f, 1.1f, 0.06f}, 0.02f).Painted(kSkyBlue.Lighter(0.35f), kMatte).Moved({0, 0, -0.05f}) +
      Ball(0.22f, 10).Painted(seed % 3 ? kSkin : kSkinTan, kSatin).Scaled({1, 1.1f, 0.4f}).Moved({0, 0.12f, -0.1f}) +
      Ellipsoid({0.34f, 0.2f, 0.06f}, 10).Painted(shirt, kSatin).Moved({0, -0.3f, -0.08f}) +
      Pepper({PepperKind::Chili, kRed, Detail::Crowd}).Placed({0.3f, -0.38f, -0.12f}, {0, 90, 70}, 0.32f);
  return picture.Turned({0, 0, tilt});
}

Shape PieCase() {
  const Shape base = Box({2.6f, 0.3f, 1.1f}, 0.1f, 2).Painted(kChrome, kSatin);
  // The profile runs from the axis out and back to the axis, which closes the dome; the z scale
  // then flattens it to fit the narrow base.
  const Shape dome = Lathe({{0, 0}, {1.1f, 0, 0.3f}, {1.1f, 0.6f, 0.4f}, {0, 0.95f}}, 20).Scaled({1.1f, 1, 0.45f});
  const Shape pie =
      Lathe({{0, 0, 0, kSand}, {0.5f, 0, 0.05f}, {0.56f, 0.2f, 0.05f}, {0.5f, 0.22f, 0, kRed}, {0, 0.24f}}, 16);
  return base + pie.Moved({-0.55f, 0.3f, 0}) + pie.Scaled(0.9f).Moved({0.6f, 0.3f, 0}) +
         dome.Painted(Color::Hex(0xD9F6FF), kGlossy).Moved({0, 0.3f, 0}).Scaled({1, 1, 1});
}

// Built around z = 0 and moved to the wall at the end, so depths here are measured from the wall
// and negative ones come out into the room.
Shape BackWall(const Layout& layout) {
  Shape wall = PieCase().Moved({-1.6f, 2.2f, -0.9f}) +
               Box({18, 0.24f, 0.5f}, 0.08f).Painted(layout.trim, kSatin).Moved({0, 2.15f, -0.25f}) +
               Box({18, 2.2f, 1.4f}, 0.1f, 2).Painted(layout.trim.Lighter(0.55f), kSatin).Moved({0, 1.05f, -0.7f});
  wall += BowlOfPeppers(layout.trim, {kRed, kGreen, kYellow}).Placed({1.7f, 2.2f, -0.8f}, {0, 20, 0}, 0.8f) +
          Jar(kRed, layout.trim).Placed({-5.2f, 2.2f, -0.7f}, kZero, 1.1f) +
          Jar(kGreen, kYellow).Placed({-4.5f, 2.2f, -0.6f}, kZero, 0.9f);
  const Color frames[] = {kWood, layout.trim, kYellow, kWood};
  const Color shirts[] = {kShirt, kRed, kGreen, kOrange};
  for (int i = 0; i < 4; ++i) {
    // The pictures hang in two pairs with a gap between them: x is -4.3, -2.95, 1.6 and 2.95, at
    // heights that alternate between 4.5 and 4.7.
    const float x = i < 2 ? -4.3f + 1.35f * i : 1.6f + 1.35f * (i - 2);
    wall += Portrait(frames[i], shirts[i], i).Moved({x, 4.5f + 0.2f * (i % 2), -0.08f});
  }
  wall += ChiliString().Moved({-5.9f, 6.6f, -0.1f}) + ChiliString().Moved({5.4f, 6.6f, -0.1f});
  return wall.Moved({0, 0, kWallZ});
}

Shape CounterDressing() {
  const Shape holder = Box({0.7f, 0.9f, 0.45f}, 0.1f, 2).Painted(kChrome, kSatin) +
                       Box({0.56f, 0.5f, 0.05f}, 0.03f).Painted(kPorcelain, kMatte).Moved({0, 0.55f, -0.24f});
  return holder.Placed({-3.7f, 0, 2.6f}, {0, 20, 0}) + SauceBottle(kRed).Placed({3.2f, 0, 2.9f}, {0, -30, 0}, 1.1f) +
         SauceBottle(kGreen).Placed({3.85f, 0, 2.4f}, {0, 40, 0}, 1.0f);
}

Shape Dishware(const Crockery& item, const Layout& layout) {
  switch (item.dish) {
    case Dish::Board: {
      const Shape board = Box({5.6f, 0.22f, 1.5f}, 0.1f, 2).Painted(kWood, kSatin);
      return board.Moved({0, 0.11f, 0}) +
             Box({0.5f, 0.12f, 0.3f}, 0.05f).Painted(kWood.Darker(0.15f), kSatin).Moved({-2.9f, 0.1f, 0});
    }
    case Dish::Plate:
      return Plate(kPorcelain).Scaled(1.15f);
    case Dish::Basket: {
      const Shape basket =
          Lathe({{0, 0, 0, kRed}, {1.4f, 0, 0.1f}, {1.7f, 0.5f, 0.08f}, {1.55f, 0.5f}, {1.3f, 0.12f}, {0, 0.12f}}, 22)
              .Scaled({1, 1, 0.75f});
      // The paper starts at 0.13, just above the basket's inner floor at 0.12, and its edge at
      // 0.56 stands out over the rim at 0.5.
      const Shape paper =
          Lathe({{0, 0.13f, 0, kPorcelain}, {1.3f, 0.15f}, {1.5f, 0.56f, 0.04f}, {1.42f, 0.54f}, {0, 0.16f}}, 22)
              .Scaled({1, 1, 0.75f});
      return basket + paper;
    }
    case Dish::Tray: {
      return Box({3.3f, 0.16f, 1.7f}, 0.08f, 2).Painted(kChrome, kSatin) +
             Box({3.0f, 0.05f, 1.4f}, 0.03f).Painted(layout.trim.Lighter(0.45f), kMatte).Moved({0, 0.17f, 0});
    }
  }
  // Reached only by a value that no case names; such a dish adds nothing.
  return {};
}

}  // namespace

Shape MilkGlass() {
  // The outline climbs the outside, turns over the rim at 0.4 and drops to 0.3 inside, where it
  // runs to the axis as the surface of the milk.
  const Shape glass = Lathe({{0, -0.3f, 0, kPorcelain},
                             {0.2f, -0.3f, 0.04f},
                             {0.25f, 0.32f, 0, kSkyBlue.Lighter(0.5f)},
                             {0.26f, 0.4f},
                             {0.21f, 0.4f},
                             {0.2f, 0.3f, 0, kPorcelain},
                             {0, 0.3f}},
                            16);
  const Shape straw =
      Tube({{0.05f, 0.2f, 0}, {0.1f, 0.62f, 0}, {0.24f, 0.74f, 0}}, {0.035f, 0.035f, 0.035f}, {.sides = 6, .steps = 3});
  return glass + straw.Painted(kRed);
}

Shape Poop() {
  const Shape swirl = Lathe({{0, 0},
                             {0.5f, 0, 0.08f},
                             {0.56f, 0.16f, 0.1f},
                             {0.42f, 0.3f, 0.04f},
                             {0.44f, 0.44f, 0.08f},
                             {0.3f, 0.58f, 0.04f},
                             {0.31f, 0.7f, 0.06f},
                             {0.16f, 0.84f, 0.05f},
                             {0.04f, 1.02f, 0.02f},
                             {0, 1.04f}},
                            18);
  const Shape eye = Ball(0.1f, 10).Painted(kPorcelain) + Ball(0.05f, 8).Painted(kOutline).Moved({0, 0, -0.07f});
  // The twist grows with height, to about 95 degrees at the tip, and keeps each point's distance
  // from the axis. The eyes are added afterwards, since at y = 0.5 the twist would carry them some
  // 46 degrees round to the side.
  return swirl.Painted(kPoop, kSatin).Warped([](Vec3 p) {
    const float twist = p.y * 1.6f;
    return Vec3(p.x * std::cos(twist) - p.z * std::sin(twist), p.y, p.x * std::sin(twist) + p.z * std::cos(twist));
  }) + eye.Moved({-0.13f, 0.5f, -0.4f}) +
         eye.Moved({0.13f, 0.52f, -0.4f});
}

void AddDiner(Node& level, const Layout& layout) {
  Node& set = level.AddChild("Diner");
  AddFloor(set, {PolkaDots(layout.counter, layout.counterDot), {0, 0, -3}, {18, 13.2f}, 1.6f});
  AddFloor(set, {Checker(kPorcelain, layout.trim.Lighter(0.2f)), {0, -1.2f, kCounterBack + 3}, {18, 12}, 1.4f});
  AddWall(set, {Checker(kPorcelain, layout.trim), {0, 1.1f, kWallZ}, {18, 2.2f}, 1.1f});
  // The stripes start at a height of 2 and the tiles end at 2.2; the ledge in BackWall, at 2.15,
  // covers the overlap.
  AddWall(set, {Stripes(layout.wall, layout.wall.Lighter(0.3f)), {0, 7, kWallZ}, {18, 10}, 1.3f});
  const auto dressing = [&layout] {
    return CounterEdge(layout.trim).Moved({0, 0, -9.6f}) + BackWall(layout) + CounterDressing();
  };
  // Another layout colour used in the dressing must join the key, or one diner could show the
  // colours of another.
  AddModel(set, "Dressing", CachedMesh(dressing, layout.trim, layout.wall));
}

void AddCrockery(Node& level, const Layout& layout) {
  const auto dishes = [&layout] {
    Shape all;
    for (const Crockery& item : layout.crockery) {
      // The y of a place is a depth on the counter, so it goes into z.
      all += Dishware(item, layout).Placed({item.place.x, 0, item.place.y}, {0, item.yaw, 0}, item.size);
    }
    return all;
  };
  AddModel(level, "Crockery", CachedMesh(dishes, layout.trim, layout.counter));
}

}  // namespace zestivo::peppermeter
