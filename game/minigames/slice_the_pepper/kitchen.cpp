/*
 * Builds the still scenery as one set and the moving belt surface apart from it. The helpers
 * return shapes in the set's own space, which `AddKitchen` joins into a single furniture mesh and
 * turns by 180 degrees. That turn negates x and z, so positions shared with the game are entered
 * with both signs flipped. `AddBeltSurface` hangs on the stage itself and uses the game's
 * coordinates directly.
 */
#include "game/minigames/slice_the_pepper/kitchen.h"

#include "game/art/effects/idle_motions.h"
#include "game/art/effects/scrolling.h"
#include "game/art/props/kitchenware.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::slice_the_pepper {
namespace {

using namespace art;

// Measured in the set's space; after the turn the wall stands at z = -2.7, beyond the belt's end
// at 0.
constexpr float kWallDistance = 2.7f;

// The set is modelled as the camera sees it, with +z away from the viewer, and then turned to face the belt.

Shape BeltFrame() {
  // The rails' centres lie at 1.48 and are 0.34 wide, so their inner edges at 1.31 cover the
  // rubber's edge at 1.35.
  constexpr float kSide = kBeltWidth / 2 + 0.13f;
  const Shape rail = Box({0.34f, 0.5f, kBeltLength}, 0.16f, 2).Moved({kSide, -0.07f, -kBeltLength / 2});
  const Shape body = Box({kBeltWidth + 0.3f, 0.6f, kBeltLength}).Moved({0, -0.4f, -kBeltLength / 2});
  const Shape bolts = Ellipsoid({0.07f, 0.04f, 0.07f}, 6).Moved({kSide, 0.18f, -0.5f}).Repeated(8, {0, 0, -1.24f});
  const Shape roller = Rod(0.16f, kBeltWidth).Placed({0, -0.1f, 0}, {0, 0, 90});
  // Eight dashes run from x = -1.12 to 1.12 and mark the line where the knife cuts. They rise
  // slightly above y = 0, or the belt's surface would hide them.
  const Shape dashes = Box({0.2f, 0.02f, 0.07f}, 0.01f).Moved({-1.12f, 0.01f, -kKnifeZ}).Repeated(8, {0.32f, 0, 0});
  return dashes.Painted(kYellow, 0) + rail.Paired().Painted(kPorcelain) + body.Painted(kOrange) +
         (bolts.Paired() + roller).Painted(kSteel);
}

Shape Shelves() {
  const Shape left = Shelf(2.3f) + SauceBottle(kRed).Moved({-0.55f, 0, -0.38f}) +
                     SauceBottle(kOrange).Moved({0.1f, 0, -0.38f}) +
                     Jar(kGreen, kYellow).Placed({0.75f, 0, -0.38f}, kZero, 0.85f);
  const Shape right = Shelf(2.3f) + PottedHerb().Placed({-0.55f, 0, -0.4f}, kZero, 0.95f) +
                      Jar(kYellow).Moved({0.3f, 0, -0.38f}) + SauceBottle(kPurple).Moved({0.9f, 0, -0.38f});
  const Shape skirting = Box({16, 0.22f, 0.2f}).Painted(kPorcelain, kSatin).Moved({0, kCounterTop + 0.1f, 0});
  // Shelves and skirting are laid out around z = 0 and pushed back to the wall together, so a
  // negative z on an item means in front of the wall.
  return (left.Moved({-3.05f, 1.5f, 0}) + right.Moved({3.05f, 2.0f, 0}) + skirting).Moved({0, 0, kWallDistance});
}

Shape CounterProps() {
  const Shape board = Box({1.5f, 0.14f, 2.0f}, 0.07f, 2).Painted(kWood, kSatin).Moved({0, 0.07f, 0}) +
                      Pepper({PepperKind::Chili, kRed}).Placed({-0.25f, 0.3f, 0}, {0, 10, 0}, 0.68f) +
                      Pepper({PepperKind::Jalapeno, kGreen}).Placed({0.3f, 0.35f, 0.1f}, {0, -12, 0}, 0.72f);
  // Everything here stands on y = 0 and is lowered to the counter as a whole at the end. The
  // plate's flipped x and z bring it to `kScrapPlate` after the turn.
  const Shape props = BowlOfPeppers(kOrange, {kRed, kYellow, kRed}).Placed({-2.5f, 0, -4.9f}, kZero, 0.88f) +
                      BowlOfPeppers(kOrange, {kGreen, kPurple, kYellow}).Placed({2.5f, 0, -3.7f}, kZero, 0.9f) +
                      board.Placed({2.35f, 0, -6.2f}, {0, 8, 0}, 0.9f) +
                      Plate().Placed({-kScrapPlate.x, 0, -kScrapPlate.z}, kZero, 0.92f);
  return props.Moved({0, kCounterTop, 0});
}

}  // namespace

void AddKitchen(Node& stage, const Decor& decor) {
  Node& set = stage.AddChild("Kitchen", {.euler = {0, 180, 0}});
  // The floor is 16 deep and centred 8 in front of the wall, so its far edge meets the wall's
  // foot. The wall, 12 high, is raised by 6 for the same reason.
  AddFloor(set, {Checker(decor.lightTile, decor.darkTile), {0, kCounterTop, kWallDistance - 8}, {16, 16}, 2.3f});
  AddWall(set, {WallTiles(decor.wall, decor.wall.Darker(0.2f)), {0, kCounterTop + 6, kWallDistance}, {16, 12}, 3.3f});
  AddModel(set, "Furniture", CachedMesh([] { return BeltFrame() + Shelves() + CounterProps(); }));
  // Kept out of the furniture mesh because it sways on its own.
  AddModel(set, "ChiliString", CachedMesh(ChiliString), {.position = {3.2f, 1.85f, kWallDistance - 0.4f}}).Add<Sway>();
}

Node& AddBeltSurface(Node& stage, float speed) {
  Node& belt = AddFloor(stage, {BeltSlat(kSlate), {0, 0, kBeltLength / 2}, {kBeltWidth, kBeltLength}, kSlatLength});
  // One texture repeat covers one slat, so dividing by its length matches the scroll to the belt:
  // a speed of 3.1 gives 5 repeats of 0.62 per second.
  belt.Add<Scrolling>({.repeatsPerSecond = {0, speed / kSlatLength}});
  return belt;
}

}  // namespace zestivo::slice_the_pepper
