/*
 * Builds the painted backdrop: barn, fields, market stand, hen and clouds. Each model function
 * returns a Shape in its own coordinates, Facing() turns it into a mesh that may be flipped in x,
 * and AddFarm() hangs the results under one "Farm" node. The side on which the kid stands reaches
 * the models only as a factor of 1 or -1, so a model function never needs to know about it.
 * Whatever is positioned on its node instead of inside its mesh has to apply that factor itself.
 */
#include "game/minigames/pull_the_pin_peppers/farm.h"

#include "game/art/effects/idle_motions.h"
#include "game/art/props/kitchenware.h"
#include "game/art/props/outdoors.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::pull_the_pin_peppers {
namespace {

using namespace art;

// Everything is modelled with the barn on the left, and mirrored for a kid on the right.

constexpr float kGround = -2.2f;
// The hopper stands at z = 0 and the camera looks from negative z, so larger z lies further back.
constexpr float kBarnZ = 3.4f;
// The barn's right edge, where the eaves are. The wall runs 8 to the left of it, to x = -7.1, and
// leaves the space on the right open for the fields.
constexpr float kBarnCorner = 0.9f;
constexpr float kBarnWidth = 8;
constexpr float kEaves = 14.2f;
constexpr float kRoofPitch = 32;

// The roof climbs to the left from the eaves at the corner. At x = 0.9 it gives 14.2, and at x =
// -3.2 it adds 4.1 * tan(32°), about 2.56, for 16.76. The wall's upper edge and the placing of the
// roof trim both use it, so they stay joined when the pitch or the eaves change.
float RoofHeight(float x) { return kEaves + (kBarnCorner - x) * std::tan(Radians(kRoofPitch)); }

// u runs from the far left end to the corner and v from the ground up to the roof line, so the
// upper edge slopes while the lower one stays level.
Shape BarnWall() {
  return Patch(8, 1, [](float u, float v) {
    const float x = kBarnCorner - kBarnWidth * (1 - u);
    return Vec3(x, Lerp(kGround, RoofHeight(x), v), kBarnZ);
  });
}

// The parts are put together around z = 0 and moved to the wall's depth in the last step, so
// depths in here are relative to the wall, with negative ones in front of it.
Shape BarnTrim() {
  // Modelled level and tilted as a whole below. The 14 tiles start at x = -5 in steps of 0.8 and
  // end at 5.4, just within the half length of 5.5 of the beam under them.
  const Shape roof =
      Box({11, 0.45f, 0.7f}, 0.12f).Painted(kPorcelain, kSatin) + Box({0.9f, 0.34f, 1.1f}, 0.14f)
                                                                      .Painted(kSlate.Lighter(0.3f), kSatin)
                                                                      .Placed({-5, 0.36f, 0}, {0, 0, 6})
                                                                      .Repeated(14, {0.8f, 0, 0});
  const Shape corner = Box({0.45f, kEaves - kGround, 0.3f}).Moved({kBarnCorner, (kEaves + kGround) / 2, 0});
  // Pairing the slanted board with its mirror image gives the crossed braces of the door.
  const Shape brace = Box({0.3f, 6.6f, 0.14f}).Turned({0, 0, 36}).Paired();
  const Shape door =
      brace + Box({0.34f, 5.8f, 0.2f}).Moved({2.05f, 0, 0}).Paired() + Box({4.6f, 0.36f, 0.26f}).Moved({0, 2.85f, 0});
  // Built lying flat around the y axis, as Ringed() and Torus() work there; the turn by -90
  // degrees about x stands it up against the wall.
  const Shape window = (Torus(0.72f, 0.13f) + Box({1.4f, 0.12f, 0.1f}, 0.03f).Ringed(4)).Painted(kPorcelain, kSatin) +
                       Rod(0.7f, 0.06f, 0.02f).Painted(kSkyBlue.Lighter(0.3f));
  // The roof is placed by a point on its slope and turned by the negative pitch, because it falls
  // towards +x.
  return (roof.Placed({-3.2f, RoofHeight(-3.2f), 0}, {0, 0, -kRoofPitch}) +
          (corner + door.Moved({-4.6f, 2.6f, 0})).Painted(kPorcelain, kSatin) +
          window.Placed({-4.9f, 17, -0.05f}, {-90, 0, 0}))
      .Moved({0, 0, kBarnZ});
}

// The petals are ringed around y with the head facing up, then the head is tipped by -75 degrees
// to look at the camera and set slightly in front of the stem. The leaves hang 1.3 below the top,
// so a very short flower would push them into the ground.
Shape Sunflower(float height) {
  const Shape head = Ellipsoid({0.13f, 0.04f, 0.26f}, 6).Moved({0, 0, 0.48f}).Ringed(11).Painted(kYellow, kMatte) +
                     Ellipsoid({0.32f, 0.12f, 0.32f}, 10).Painted(kHair.Lighter(0.15f), kMatte);
  const Shape leaves = Ellipsoid({0.4f, 0.16f, 0.05f}, 6).Placed({0.36f, height - 1.3f, 0}, {0, 0, 25}).Paired();
  return (Capsule(kZero, kUp * height, 0.06f, 5) + leaves).Painted(kStem.Lighter(0.15f), kMatte) +
         head.Placed({0, height, -0.12f}, {-75, 15, 0});
}

// Heights are measured from the ground here, and the closing move lowers everything to kGround.
// The hills lie furthest back and the sunflowers nearest.
Shape Fields() {
  const auto hill = [](Vec3 place, Vec3 radii, Color color) {
    return Ellipsoid(radii, 24).Painted(color, 0).Moved(place);
  };
  const Color leaves = kGreen.Lighter(0.2f);
  return (hill({13, 0, 36}, {12, 7.5f, 4}, kMint.Lighter(0.3f)) +
          hill({1, 0, 31}, {10, 4.6f, 4}, kGrass.Lighter(0.2f)) + Tree(leaves).Placed({8.3f, 0, 23}, kZero, 1.7f) +
          Tree(leaves).Placed({2.4f, 0, 26}, kZero, 1.3f) + Bush(leaves).Placed({4.6f, 0, 19}, kZero, 1.3f) +
          Fence(12).Placed({4.2f, 0, 13}, kZero, 1.35f) + Sunflower(5.8f).Moved({5, 0, 3.2f}) +
          Sunflower(4.1f).Placed({5.4f, 0, 2.6f}, {0, 0, 3}))
      .Moved({0, kGround, 0});
}

Shape Stand() {
  const Color timber = kWood.Lighter(0.25f);
  // The board's top face ends at kCounterTop - 0.17 + 0.15, which is 0.02 below kCounterTop. That
  // gap keeps the cloth, which AddFarm() lays at kCounterTop, from flickering against the wood.
  // The front planks are 1.02 wide at a spacing of 1, so they overlap a little and show no gaps.
  const Shape counter = Box({12, 0.3f, 2.9f}, 0.1f).Moved({0, kCounterTop - 0.17f, -0.3f}) +
                        Box({1.02f, 2.6f, 0.2f}).Moved({-5, kGround + 1.3f, -1.5f}).Repeated(11, kRight);
  const Shape scallop = Extrusion({{-0.4f, 0},
                                   {-0.4f, -0.55f},
                                   {-0.33f, -0.77f},
                                   {-0.13f, -0.93f},
                                   {0.13f, -0.93f},
                                   {0.33f, -0.77f},
                                   {0.4f, -0.55f},
                                   {0.4f, 0}},
                                  0.08f)
                            .Moved({-5.2f, kCounterTop, -1.78f});
  // Each scallop is 0.8 wide and each colour repeats every 1.6, so shifting the second colour by
  // 0.8 fills the gaps: red at -5.2, -3.6 and so on, white at -4.4, -2.8 and so on.
  const Shape valance = scallop.Painted(kRed.Lighter(0.15f), kMatte).Repeated(7, kRight * 1.6f) +
                        scallop.Painted(kPorcelain, kMatte).Moved(kRight * 0.8f).Repeated(7, kRight * 1.6f);
  const Shape post =
      Box({0.42f, 7.4f, 0.42f}, 0.1f).Painted(kWood.Darker(0.1f), kSatin).Moved({1.1f, kCounterTop + 3.6f, 0.9f});
  const Shape goods = SauceBottle(kRed).Moved({1.05f, kCounterTop, -0.7f});
  return counter.Painted(timber, kSatin) + post + valance + goods;
}

/// Faces +x, and rocks about its feet.
Shape Hen() {
  // One feather shape serves twice, at different tilts, to fan out the tail.
  const Shape tail = Ellipsoid({0.17f, 0.42f, 0.14f}, 8).Moved(kUp * 0.3f);
  const Shape plumage = Ellipsoid({0.62f, 0.52f, 0.5f}).Moved({0, 0.5f, 0}) +
                        Capsule({0.25f, 0.7f, 0}, {0.36f, 1.2f, 0}, 0.3f, 12) +
                        tail.Placed({-0.45f, 0.65f, 0}, {0, 0, 22}) + tail.Placed({-0.45f, 0.6f, 0}, {0, 0, 58});
  const Shape comb = Ball(0.12f, 8).Moved({0.2f, 1.5f, 0}).Repeated(3, {0.15f, 0.02f, 0}) +
                     Ellipsoid({0.08f, 0.13f, 0.08f}, 8).Moved({0.64f, 1, 0});
  const Shape beak = Lathe({{0, 0}, {0.12f, 0}, {0, 0.28f}}, 8).Placed({0.6f, 1.19f, 0}, {0, 0, -90});
  // An eye and a wing on the near side; scaling z by -1 gives the far side.
  const Shape bothSides =
      Ball(0.06f, 8).Painted(kOutline).Moved({0.48f, 1.28f, -0.25f}) +
      Ellipsoid({0.38f, 0.24f, 0.12f}, 10).Painted(kCream, kMatte).Placed({-0.08f, 0.55f, -0.45f}, {0, 0, -15});
  return plumage.Painted(kPorcelain, kMatte) + comb.Painted(kRed, kSatin) + beak.Painted(kOrange) + bothSides +
         bothSides.Scaled({1, 1, -1});
}

// `mirror` and `model` are passed along with the builder because its result depends on just these
// two. A model that needs further input can't go through here, as a plain function pointer carries
// no captured state.
MeshPtr Facing(float mirror, Shape (*model)()) {
  return CachedMesh([&] { return model().Scaled({mirror, 1, 1}); }, mirror, model);
}

// Clouds share one unflipped mesh and only their positions are mirrored. Their bobbing runs along
// x, so they drift sideways.
void AddClouds(Node& farm, float mirror) {
  for (const Vec3& place : {Vec3(7.2f, 15.2f, 20), Vec3(9, 11.4f, 22), Vec3(2, 22.4f, 24)}) {
    Node& cloud = AddTrim(farm, "Cloud", CachedMesh(Cloud),
                          {.position = place * Vec3(mirror, 1, 1), .scale = Vec3(1.5f)}, {.glow = 0.55f});
    cloud.Add<Bob>({.distance = 0.7f, .period = 14, .axis = kRight});
  }
}

}  // namespace

void AddFarm(Node& level, const Layout& layout) {
  // A kid on the left has the sign -1, which gives 1 and leaves the models as built; a kid on the
  // right gives -1 and flips them.
  const float mirror = -SignOf(layout.kidSide);
  Node& farm = level.AddChild("Farm");
  AddFloor(farm, {Meadow(kGrass, kGreen), {0, kGround, 14}, {30, 44}, 5});
  AddTrim(
      farm, "Barn", Facing(mirror, BarnWall), {},
      {.texture = Planks(layout.barn), .uvScale = {2.5f, 0.25f}, .uvOffset = {0, 0.32f}, .gloss = 0, .glow = 0.25f});
  AddTrim(farm, "BarnTrim", Facing(mirror, BarnTrim));
  AddTrim(farm, "Fields", Facing(mirror, Fields)).Get<MeshRenderer>().ReceivesShadow = false;
  AddModel(farm, "Stand", Facing(mirror, Stand));
  // Same centre and size as the stand's board, so a change to one has to be made to the other. It
  // needs no mirroring, being centred on x = 0.
  AddFloor(farm, {Gingham(kPorcelain, kRed.Lighter(0.25f)), {0, kCounterTop, -0.3f}, {12, 2.9f}, 1.1f});
  // The mesh is flipped about the hen's own origin, so the node's x and its turn about y need the
  // factor too: the hen is at -4.05 turned by 20, or at 4.05 turned by -20. Its origin is at the
  // feet, on the counter, which is where the sway pivots.
  AddModel(farm, "Hen", Facing(mirror, Hen),
           {.position = {-4.05f * mirror, kCounterTop, -0.7f}, .euler = {0, 20 * mirror, 0}})
      .Add<Sway>({.degrees = 6, .period = 1.1f});
  AddClouds(farm, mirror);
}

}  // namespace zestivo::pull_the_pin_peppers
