/*
 * Models the fixed scenery in world units, with the floor at y 0, the bed running along z and the
 * back wall at kBackWall. Each shape function merges its pieces into one shape, and AddGreenhouse
 * hangs the results under a single node. The rails have to agree with the beam built in
 * machine.cpp.
 */
#include "game/minigames/harvest_pepper/greenhouse.h"

#include "game/art/model.h"
#include "game/art/palette.h"
#include "game/art/props/kitchenware.h"
#include "game/art/props/outdoors.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::harvest_pepper {
namespace {

using namespace art;

constexpr Color kSoil = Color::Hex(0x7A4A2E);
constexpr Color kFrame = Color::Hex(0xF4FBF6);
constexpr Color kTerracotta = Color::Hex(0xE88A5A);
constexpr float kBackWall = 17;

/// The raised bed: a board rim around dark, lumpy soil with furrows along the rows.
Shape Bed() {
  // The soil's top lies at 0.05 + 0.25 = 0.3, and the rim's at 0.15 + 0.35 = 0.5, so the boards
  // stand 0.2 above it.
  Shape soil = Box({13.6f, 0.5f, 11.6f}, 0.2f, 2).Painted(kSoil, kMatte).Moved({0, 0.05f, 6.6f});
  // The strips lie at z 1.6, 3.8, 6, 8.2 and 10.4, half sunk, so only their upper sides show.
  for (int i = 0; i < 5; ++i) {
    soil += Capsule({-6.2f, 0.32f, 1.6f + 2.2f * i}, {6.2f, 0.32f, 1.6f + 2.2f * i}, 0.16f, 6)
                .Painted(kSoil.Darker(0.18f), kMatte);
  }
  const Shape plank = Box({14.4f, 0.7f, 0.4f}, 0.1f).Painted(kWood, kSatin);
  const Shape side = Box({0.4f, 0.7f, 12}, 0.1f).Painted(kWood.Darker(0.08f), kSatin);
  return soil + plank.Moved({0, 0.15f, 0.6f}) + plank.Moved({0, 0.15f, 12.6f}) + side.Moved({-7, 0.15f, 6.6f}) +
         side.Moved({7, 0.15f, 6.6f});
}

/// White glazing bars; the panes between them are one sheet of glass.
Shape Frames() {
  Shape bars;
  for (int i = -4; i <= 4; ++i) bars += Box({0.3f, 14, 0.3f}, 0.06f).Moved({3.4f * i, 7, kBackWall});
  for (const float y : {0.15f, 4.5f, 9.5f}) bars += Box({30, 0.3f, 0.3f}, 0.06f).Moved({0, y, kBackWall});
  for (const float x : {-9.5f, 9.5f}) {
    // Seven posts step towards the viewer from the back wall, from z 17 down to 17 - 21.6 = -4.6.
    for (int i = 0; i < 7; ++i) bars += Box({0.3f, 10, 0.3f}, 0.06f).Moved({x, 5, kBackWall - 3.6f * i});
    bars += Box({0.3f, 0.3f, 26}, 0.06f).Moved({x, 4.5f, kBackWall - 11});
  }
  return bars.Painted(kFrame, kSatin);
}

/// Two steel rails that the gantry runs on, high over the long sides of the bed.
Shape Rails() {
  Shape rails;
  // The beam's end blocks sit at the same x of 7.8 and height of 6.2, so a change here needs the
  // same change there.
  for (const float x : {-7.8f, 7.8f}) {
    rails += Box({0.5f, 0.5f, 18}, 0.08f).Moved({x, 6.2f, 4.6f});
    for (const float z : {-3.6f, 13.0f}) rails += Rod(0.16f, 6.2f).Moved({x, 3.1f, z});
  }
  return rails.Painted(kSteel, kGlossy);
}

/// Shelves of seedlings down both sides, and a watering can.
Shape Shelves() {
  Shape all;
  const Shape shelf = Box({1.6f, 0.2f, 18}, 0.06f).Painted(kWood, kSatin);
  const Shape pot = PottedHerb(kTerracotta);
  for (const float x : {-8.8f, 8.8f}) {
    all += shelf.Moved({x, 1.4f, 5});
    // Pots stand on the shelf's top, 1.4 + 0.1 = 1.5. Turning each by another 47 degrees keeps the
    // repeated shape from looking alike along the row.
    for (int i = 0; i < 4; ++i) all += pot.Placed({x, 1.5f, -1.8f + 4.6f * i}, {0, 47.0f * i, 0}, 1.1f);
  }
  all += Barrel(kSkyBlue.Darker(0.1f)).Placed({-7.6f, 0, 14.6f}, kZero, 1.2f);
  all += Bush(kGreen).Placed({7.8f, 0, 14.8f}, kZero, 1.4f);
  return all;
}

}  // namespace

void AddGreenhouse(Node& root) {
  AddFloor(
      root,
      {.texture = Checker(kTerracotta.Lighter(0.25f), kTerracotta), .center = {0, 0, 6}, .size = {44, 44}, .tile = 3});
  Node& set = root.AddChild("Greenhouse");
  AddModel(set, "Bed", CachedMesh(Bed));
  AddModel(set, "Frames", CachedMesh(Frames));
  AddModel(set, "Rails", CachedMesh(Rails));
  AddModel(set, "Shelves", CachedMesh(Shelves));
  // The pane is a model of its own because it takes a glass material. Its front face at z 17.25
  // clears the backs of the bars at 17.15, so the surfaces do not overlap.
  AddTrim(set, "Glass", CachedMesh([] {
            return Box({30, 14, 0.1f}, 0).Moved({0, 7, kBackWall + 0.3f});
          }),
          {}, Glass(Color::Hex(0xCFF3E4), 0.45f));
}

}  // namespace zestivo::harvest_pepper
