/*
 * Builds the still backdrop of the blending game. AddSmoothieBar lays the counter and the two-part
 * wall as planes, then joins the wall dressing and the counter props into one shape, so that they
 * become a single mesh. Wall pieces are modelled around z = 0 and shifted back to the wall
 * together, while counter props use stage coordinates from the start. The camera looks from
 * negative z, so a smaller z is nearer to the viewer.
 */
#include "game/minigames/blend_game/smoothie_bar.h"

#include "game/art/props/kitchenware.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::blend_game {
namespace {

using namespace art;

// Moving the wall takes the counter's back edge and the dressing with it, but not the counter
// props.
constexpr float kWallZ = 4;
// Tiles end and stripes begin at this height, and the rail in WallDressing covers the join.
constexpr float kSplashTop = 3;

/// A tall cup with a band and a bent straw, 1.3 tall.
Shape Cup(Color color, Color straw) {
  const Shape cup = Lathe({{0, 0, 0, color},
                           {0.36f, 0, 0.05f},
                           {0.46f, 0.5f, 0, kPorcelain},
                           {0.48f, 0.68f, 0, color},
                           {0.52f, 1.05f, 0, Lerp(color, kPorcelain, 0.55f)},
                           {0.54f, 1.1f, 0.03f},
                           {0.48f, 1.1f},
                           {0, 1.02f}},
                          18);
  const Shape stripe =
      Tube({{0.12f, 0.8f, 0}, {0.2f, 1.5f, 0}, {0.5f, 1.75f, 0}}, {0.06f, 0.06f, 0.06f}, {.sides = 8, .steps = 4});
  return cup + stripe.Painted(straw) + Ball(0.3f, 12).Painted(kPink).Scaled({1, 0.7f, 1}).Moved({-0.12f, 1.12f, 0});
}

Shape FruitCrate(Color wood, const std::vector<Color>& fruit) {
  Shape crate = Crate({1.7f, 0.75f, 1.1f}, wood);
  // Three go in the front row and the rest behind: the fifth, i = 4, gets x = 0 and z = 0.22. A
  // seventh would share its x and z with the fourth.
  for (size_t i = 0; i < fruit.size(); ++i) {
    const float x = -0.5f + 0.5f * (i % 3);
    const float z = i < 3 ? -0.18f : 0.22f;
    crate += Pepper({PepperKind::Bell, fruit[i], Detail::Crowd})
                 .Placed({x, 0.72f + 0.05f * (i % 2), z}, {0, 70.0f * i, 8.0f * (i % 3)}, 0.62f);
  }
  return crate;
}

Shape MenuBoard(Color trim) {
  // The slate's front lies at z = -0.1 and the frame's at -0.07, so the slate stands out towards
  // the viewer and is not hidden.
  Shape board = Box({2.3f, 1.6f, 0.14f}, 0.08f, 2).Painted(trim, kSatin) +
                Box({2.05f, 1.35f, 0.1f}, 0.05f).Painted(kSlate, kMatte).Moved({0, 0, -0.05f});
  const Color dots[] = {kRed, kYellow, kGreen};
  for (int row = 0; row < 3; ++row) {
    const float y = 0.4f - 0.4f * row;
    board += Ellipsoid({0.13f, 0.13f, 0.05f}, 10).Painted(dots[row]).Moved({-0.75f, y, -0.12f});
    board += Box({1.1f - 0.2f * row, 0.07f, 0.03f}, 0.03f).Painted(kPorcelain, kMatte).Moved({0.05f, y, -0.11f});
  }
  return board;
}

Shape WallDressing(const Decor& decor) {
  const Shape rail = Box({16, 0.22f, 0.24f}, 0.08f).Painted(decor.accent, kSatin).Moved({0, kSplashTop, -0.1f});
  const Shape shelf = Shelf(3.2f) + Cup(decor.accent, kPorcelain).Moved({-1.0f, 0, -0.38f}) +
                      Jar(kYellow, decor.blender).Moved({-0.15f, 0, -0.38f}) +
                      Cup(kSkyBlue, kYellow).Moved({0.75f, 0, -0.38f});
  return rail + shelf.Moved({-2.6f, 4.55f, 0}) + MenuBoard(decor.accent).Moved({2.55f, 4.75f, -0.1f}) +
         Box({16, 0.2f, 0.25f}).Painted(kPorcelain, kSatin).Moved({0, 0.1f, -0.12f});
}

// The board at the end is 0.14 thick and raised by half of that, so its top is at 0.14, the height
// at which AddQueue sets the waiting foods.
Shape CounterProps(const Decor& decor) {
  return FruitCrate(kWood, {kRed, kYellow, kGreen, kYellow, kRed}).Placed({-2.9f, 0, 2.7f}, {0, 12, 0}) +
         FruitCrate(kWood, {kPurple, kGreen, kRed, kGreen, kPurple}).Placed({2.9f, 0, 2.5f}, {0, -10, 0}) +
         Cup(decor.accent, kYellow).Placed({-2.35f, 0, -0.5f}, {0, 40, 0}) +
         Cup(kYellow, decor.accent).Placed({2.35f, 0, -0.2f}, {0, -130, 0}, 0.9f) +
         Box({3.4f, 0.14f, 1.2f}, 0.07f, 2).Painted(kWood, kSatin).Moved({kTrayCenter.x, 0.07f, kTrayCenter.z});
}

}  // namespace

void AddSmoothieBar(Node& stage, const Decor& decor) {
  Node& set = stage.AddChild("SmoothieBar");
  // With its centre at z = -3 and a depth of 14, the counter runs from z = -10 to the wall at 4.
  AddFloor(set, {PolkaDots(decor.counter, decor.counterDot), {0, 0, kWallZ - 7}, {16, 14}, 1.4f});
  AddWall(set, {WallTiles(decor.tile, kPorcelain), {0, kSplashTop / 2, kWallZ}, {16, kSplashTop}, 1.2f});
  AddWall(set, {Stripes(decor.wall, decor.wallStripe), {0, kSplashTop + 5, kWallZ}, {16, 10}, 1.1f});
  const auto dressing = [&decor] {
    const Shape shape = WallDressing(decor).Moved({0, 0, kWallZ}) + CounterProps(decor);
    // Mirroring flips x around the middle. The tray board is centred on x = 0, so it stays under
    // the queue, which is not mirrored.
    return decor.mirrored ? shape.Scaled({-1, 1, 1}) : shape;
  };
  AddModel(set, "Dressing", CachedMesh(dressing, decor.wall, decor.mirrored));
}

}  // namespace zestivo::blend_game
