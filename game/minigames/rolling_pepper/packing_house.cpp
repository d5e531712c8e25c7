/*
 * Builds the set as child nodes of the root that the caller passes: the house, the rollers, the
 * rail with its plough, and the ground trigger. The functions that return a Shape model the
 * geometry, CachedMesh turns it into meshes, and the Add functions hang those on nodes. Positions
 * along the line derive from the constants in line.h, so a change there moves frame, rollers,
 * plough and doorway together. MakeSetMeshes runs the larger builders on their own, ahead of the
 * Add functions that use them.
 */
#include "game/minigames/rolling_pepper/packing_house.h"

#include <cmath>

#include "engine/animation/clip.h"
#include "engine/physics/colliders.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/food/peppers.h"
#include "game/art/props/kitchenware.h"
#include "game/art/props/outdoors.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"
#include "game/minigames/rolling_pepper/line.h"

namespace zestivo::rolling_pepper {
namespace {

using namespace art;
using namespace line;

constexpr Color kFrame = Color::Hex(0x9C5B32);
constexpr Color kRollerWood = Color::Hex(0xF2C38A);
constexpr Color kRollerGrain = Color::Hex(0xC98A52);
constexpr Color kSheetMetal = Color::Hex(0xCFE9E4);
constexpr Color kSheetShade = Color::Hex(0xB5DAD4);
constexpr Color kConcrete = Color::Hex(0xF2E4CF);
constexpr Color kConcreteJoint = Color::Hex(0xDCC8AE);
constexpr Color kBurlap = Color::Hex(0xE3C28E);
constexpr Color kRubber = Color::Hex(0xFF8A24);
constexpr Color kRail = Color::Hex(0x4A5384);
// 2 * 2.6 + 0.4 = 5.6, so a roller sticks out 0.2 past the pallet on either side.
constexpr float kRollerLength = 2 * kPalletHalfWidth + 0.4f;
// The centre of a side beam, at 2.92. The beam is 0.22 wide, so its inner face is at 2.81, just
// clear of the roller's end at 2.8.
constexpr float kFrameX = kPalletHalfWidth + 0.32f;
// One step past the last roller: -15.5 + 36 * 0.72 = 10.42, while that roller stands at 9.7. The
// wall follows at 10.5.
constexpr float kLineEnd = kFirstRollerZ + kRollers * kRollerStep;
/// A turn of a roller, at the pallet's pace.
constexpr float kTurnSeconds = 0.95f;

TexturePtr Concrete() {
  return Cached([] {
    return PaintTexture(128, [](Vec2 uv) {
      // Doubling uv before the fraction gives two by two slabs per texture, each with its own 0 to
      // 1 cell.
      const Vec2 cell = glm::fract(uv * 2.0f);
      // The distance to the nearest edge of the cell: 0 on the joint, 0.5 in the middle of a slab.
      const float joint = std::min({cell.x, cell.y, 1 - cell.x, 1 - cell.y});
      const float speck = Noise(uv, {12, 12});
      // The limits run downwards, so the joint colour is full within 0.01 of an edge and has faded
      // out at 0.025.
      return Lerp(Lerp(kConcrete, kConcrete.Darker(0.04f), speck), kConcreteJoint, SmoothStep(0.025f, 0.01f, joint));
    });
  });
}

/// Corrugated sheets, their ribs running up.
TexturePtr Corrugated() {
  return Cached([] {
    return PaintTexture(64, [](Vec2 uv) {
      // Eight whole waves across the texture, so that the left and right edges match when it
      // repeats. The cosine is shifted from -1..1 to 0..1 to serve as a blend.
      const float rib = 0.5f + 0.5f * std::cos(uv.x * 8 * 6.2831853f);
      return Lerp(kSheetShade, kSheetMetal, SmoothStep(0.1f, 0.7f, rib));
    });
  });
}

// Painted while it still stands upright along y, where x and z span the cross-section, and only
// then laid along x. Turning it first would make the angle in the paint function meaningless.
Shape Roller() {
  const Shape body = Rod(kRollerRadius, kRollerLength, 0.05f, 12)
                         .PaintedBy(
                             [](Vec3 p) {
                               // Two darker staves, so that the turn shows.
                               const float angle = std::atan2(p.z, p.x);
                               // The cosine of twice the angle peaks at 0 and at 180 degrees, and
                               // exceeds 0.6 within about 26.6 degrees of each, so a stave covers
                               // some 53 degrees.
                               return std::cos(2 * angle) > 0.6f ? kRollerGrain : kRollerWood;
                             },
                             kSatin)
                         .Turned({0, 0, 90});
  const Shape cap = Rod(0.08f, 0.12f, 0.02f, 8).Painted(kSteel).Turned({0, 0, 90});
  // Paired applies to the moved cap alone, which puts one on each end; the body is not doubled.
  return body + cap.Moved({kRollerLength / 2 + 0.04f, 0, 0}).Paired();
}

Shape Frame() {
  // The beams overhang the line by 0.6 at each end: 25.92 + 1.2 = 27.12, centred on z = -2.54. The
  // far end passes the wall at 10.5.
  const float length = kLineEnd - kFirstRollerZ + 1.2f;
  const float middle = (kLineEnd + kFirstRollerZ) / 2;
  // The beam's top is at 0.7 + 0.17 = 0.87, below the roller tops at 1.0, so the pallet touches
  // the rollers and not the frame.
  Shape frame = Box({0.22f, 0.34f, length}, 0.06f).Painted(kFrame, kSatin).Moved({kFrameX, kRollerTop - 0.3f, middle});
  frame = frame.Paired();
  // A leg ends at 0.6, inside the beam, whose underside is at 0.53, so no gap shows between them.
  const Shape leg = Box({0.2f, kRollerTop - 0.4f, 0.2f}, 0.05f).Painted(kFrame.Darker(0.1f), kSatin);
  // Legs stand from z = -15 in steps of 3.2. The last pair is at 7.4, as the next would be at
  // 10.6, past the line's end.
  for (float z = kFirstRollerZ + 0.5f; z < kLineEnd; z += 3.2f) {
    frame += leg.Moved({kFrameX, (kRollerTop - 0.4f) / 2, z}).Paired();
    frame += Box({2 * kFrameX, 0.12f, 0.14f}, 0.04f).Painted(kFrame.Darker(0.15f), kSatin).Moved({0, 0.3f, z});
  }
  return frame;
}

/// The rubber-lipped plough: two arms from the tip back to the posts at the sides.
Shape PloughArm(float length) {
  // The lip is thicker than the bar, 0.18 against 0.12, so it stands out on both faces. Its offset
  // of -0.11 sets its underside flush with the bar's.
  return Box({length, kPloughHeight, 0.12f}, 0.05f).Painted(kSteel, kGlossy) +
         Box({length + 0.04f, 0.12f, 0.18f}, 0.05f).Painted(kRubber, kSatin).Moved({0, -kPloughHeight / 2 + 0.06f, 0});
}

// Modelled about z = 0; the node that carries it supplies kRigZ. The posts stand at x = 4.12 on
// either side, and the beam is 0.3 longer than the span to cover their full width.
Shape Rail() {
  const float span = 2 * (kFrameX + 1.2f);
  const Shape post = Box({0.3f, kRailHeight + 0.3f, 0.3f}, 0.08f).Painted(kRail, kSatin);
  const Shape foot = Box({0.7f, 0.1f, 0.7f}, 0.04f).Painted(kRail.Darker(0.2f), kSatin);
  return Box({span + 0.3f, 0.32f, 0.36f}, 0.08f).Painted(kRail, kSatin).Moved({0, kRailHeight + 0.1f, 0}) +
         Box({span, 0.08f, 0.5f}, 0.03f).Painted(kYellow, kSatin).Moved({0, kRailHeight - 0.1f, 0}) +
         post.Moved({span / 2, (kRailHeight + 0.3f) / 2, 0}).Paired() + foot.Moved({span / 2, 0.05f, 0}).Paired();
}

Shape PloughPost() {
  return Rod(0.1f, kPloughTip.y + 0.1f, 0.03f, 10).Painted(kSteel).Moved({0, (kPloughTip.y + 0.1f) / 2, 0}) +
         Rod(0.24f, 0.06f, 0.02f, 12).Painted(kSlate, kSatin).Moved({0, 0.03f, 0});
}

/// A crate heaped with peppers of one colour.
Shape CrateOfPeppers(Color color, PepperKind kind) {
  // Crate is centred on its origin, so raising it by half its height stands it on y = 0. Whoever
  // places the heaped crate therefore gives the height of its bottom.
  Shape crate = Crate({1.5f, 0.8f, 1.1f}, kWood).Moved({0, 0.4f, 0});
  const Shape pepper = Pepper({kind, color, Detail::Crowd}).Scaled(kind == PepperKind::Bell ? 0.42f : 0.36f);
  // Two rows: the first four peppers lie at z = -0.18 from x = -0.5 to 0.52, and the other three
  // at z = 0.15, shifted by half a step to x = -0.33, 0.01 and 0.35, over the gaps.
  for (int i = 0; i < 7; ++i) {
    const float x = -0.5f + 0.34f * static_cast<float>(i % 4) + (i >= 4 ? 0.17f : 0);
    const float z = i >= 4 ? 0.15f : -0.18f;
    crate += pepper.Placed({x, 0.82f + 0.05f * static_cast<float>(i % 2), z}, {0, 35.0f * static_cast<float>(i), 0});
  }
  return crate;
}

/// A tied sack, slumped on y = 0.
Shape Sack(Color cloth) {
  return Ellipsoid({0.5f, 0.55f, 0.45f}, 14).Painted(cloth, kMatte).Moved({0, 0.5f, 0}) +
         Ellipsoid({0.22f, 0.16f, 0.2f}, 10).Painted(cloth.Darker(0.1f), kMatte).Moved({0, 1.05f, 0}) +
         Torus(0.14f, 0.04f, 12, 6).Painted(kRed, kSatin).Moved({0, 0.97f, 0});
}

/// What is stacked on one side of the line, near or by the door. Each is a mesh of its own, so that one out of view is
/// not drawn.
Shape Stacks(float side, bool byTheDoor) {
  Shape stacks;
  if (byTheDoor) {
    // Crates ready to go out.
    for (int i = 0; i < 3; ++i) {
      // One crate height per level. The yaw grows with the level too, 0, 5 and 10 degrees on the
      // left and 0, -7 and -14 on the right, so the stack looks piled by hand.
      const float y = 0.8f * static_cast<float>(i);
      const Vec3 at = side < 0 ? Vec3(-5.6f, y + 0.4f, 7.5f) : Vec3(5.7f, y + 0.4f, 7.8f);
      const float yaw = (side < 0 ? 5.0f : -7.0f) * static_cast<float>(i);
      stacks += Crate({1.5f, 0.8f, 1.1f}, kWood.Darker(0.05f)).Placed(at, {0, yaw, 0});
    }
    return stacks +
           (side < 0 ? Barrel(kWood).Moved({-6.2f, 0, 4.4f}) : Barrel(kWood.Darker(0.08f)).Moved({6.3f, 0, 4.0f}));
  }
  if (side < 0) {
    return CrateOfPeppers(kRed, PepperKind::Chili).Placed({-5.2f, 0, -3.5f}, {0, 12, 0}) +
           CrateOfPeppers(kYellow, PepperKind::Bell).Placed({-5.4f, 0, -1.6f}, {0, -6, 0}) +
           Crate({1.5f, 0.8f, 1.1f}, kWood).Placed({-5.3f, 0.4f, -2.5f}, {0, 4, 0}) +
           CrateOfPeppers(kGreen, PepperKind::Jalapeno).Placed({-5.3f, 0.8f, -2.5f}, {0, 4, 0}) +
           Sack(kBurlap.Darker(0.06f)).Placed({-4.9f, 0, 0.2f}, {0, -30, 0});
  }
  return CrateOfPeppers(kPurple, PepperKind::Bell).Placed({5.3f, 0, -3.0f}, {0, -10, 0}) +
         CrateOfPeppers(kRed, PepperKind::Bell).Placed({5.5f, 0, -1.1f}, {0, 8, 0}) +
         Sack(kBurlap).Placed({4.9f, 0, 0.7f}, {0, 20, 0});
}

std::vector<MeshPtr> StacksMeshes() {
  std::vector<MeshPtr> meshes;
  for (const float side : {-1.0f, 1.0f}) {
    for (const bool byTheDoor : {false, true}) {
      // The lambda is the same for the four meshes, so the captured values are passed along as
      // well, to tell them apart.
      meshes.push_back(CachedMesh([=] { return Stacks(side, byTheDoor); }, side, byTheDoor));
    }
  }
  return meshes;
}

/// The doorway that the line runs out through, with its curtain of strips.
void AddDoorway(Node& set) {
  // 2 * 2.92 + 0.8 = 6.64, which leaves room for the side beams of the frame between the jambs.
  const float width = 2 * kFrameX + 0.8f;
  AddModel(set, "Doorway", CachedMesh([width] {
             const Shape jamb = Box({0.4f, 4.2f, 0.5f}, 0.1f).Painted(kRail, kSatin).Moved({width / 2 + 0.2f, 2.1f, 0});
             // The opening is a dark panel set in front of the wall, not a hole in it; the line
             // runs into the panel.
             return Box({width, 4.0f, 0.05f}, 0).Painted(Color::Hex(0x3B3350), kMatte).Moved({0, 2.0f, 0.1f}) +
                    jamb.Paired() + Box({width + 1.2f, 0.5f, 0.55f}, 0.1f).Painted(kRail, kSatin).Moved({0, 4.35f, 0}) +
                    Box({width * 0.8f, 0.3f, 0.05f}, 0.08f).Painted(kYellow, kSatin).Moved({0, 4.35f, -0.3f});
           }),
           {.position = {0, 0, kWallZ - 0.3f}});
  Node& curtain = set.AddChild("Curtain", {.position = {0, 4.05f, kWallZ - 0.6f}});
  const int strips = 9;
  for (int i = 0; i < strips; ++i) {
    // Centred on the doorway: strip 0 is at -4 steps and strip 8 at +4, each step 6.64 / 9, about
    // 0.74.
    const float x = (static_cast<float>(i) - (strips - 1) / 2.0f) * (width / strips);
    Node& strip = curtain.AddChild("Strip", {.position = {x, 0, 0}});
    AddTrim(strip, "Sheet", CachedMesh([width] {
              // The sheet hangs from its node, so it sways about its top edge. Its lower end is at
              // 4.05 - 2.6 = 1.45, above the pallet's top at 1.22. The 9 has to stay equal to
              // `strips`, or the 0.05 gaps between the sheets change.
              return Box({width / 9 - 0.05f, 2.6f, 0.02f}, 0.01f).Painted(kWhite, kGlossy).Moved({0, -1.3f, 0});
            }),
            {}, Glass(Color::Hex(0xCFF3FF), 0.45f));
    // Periods from 2.2 to 3.56, so that neighbouring strips drift out of step.
    strip.Add<Sway>({.degrees = 2.5f, .period = 2.2f + 0.17f * static_cast<float>(i), .axis = kRight});
  }
}

void AddLamps(Node& set) {
  for (const Vec3& at : {Vec3(-4.6f, 7.6f, 6.5f), Vec3(4.6f, 7.6f, 6.5f)}) {
    Node& lamp = set.AddChild("Lamp", {.position = at});
    // The cord spans 0.2 to 4.2 above the lamp's node, so its lower end is hidden in the shade,
    // whose crown is at 0.45.
    AddTrim(lamp, "Cord", CachedMesh([] { return Rod(0.03f, 4, 0, 6).Painted(kOutline).Moved(kUp * 2.2f); }));
    AddModel(
        lamp, "Shade", CachedMesh([] {
          return Lathe({{0.0f, 0.45f, 0, kSkyBlue}, {0.3f, 0.4f, 0.05f}, {0.85f, -0.15f, 0.05f}, {0.8f, -0.2f}}, 20);
        }));
    AddTrim(lamp, "Bulb", CachedMesh([] { return Ball(0.25f, 10).Painted(Color::Hex(0xFFF4C0)); }),
            {.position = {0, -0.15f, 0}}, {.glow = 1});
  }
}

}  // namespace

void AddPackingHouse(Node& root) {
  Node& set = root.AddChild("PackingHouse");
  AddFloor(set, {Concrete(), {0, 0, -4}, {34, 30}, 4});
  AddWall(set, {Corrugated(), {0, 7, kWallZ}, {34, 16}, 2});
  // A painted band along the foot of the wall, and the big pepper sign above the door.
  AddTrim(set, "Skirting", CachedMesh([] {
            return Box({34, 1.2f, 0.1f}, 0).Painted(kSlate.Lighter(0.25f), kMatte);
          }),
          {.position = {0, 0.6f, kWallZ - 0.06f}});
  AddModel(set, "Sign", CachedMesh([] {
             // The cream board's front is 0.02 ahead of the red one's, and it is 0.3 smaller each
             // way, which leaves a red border of 0.15.
             return Box({4.6f, 1.6f, 0.16f}, 0.3f, 2).Painted(kRed, kSatin) +
                    Box({4.3f, 1.3f, 0.1f}, 0.25f, 2).Painted(kCream, kSatin).Moved({0, 0, -0.05f}) +
                    Pepper({PepperKind::Chili, kRed, Detail::Prop}).Placed({-1.2f, 0, -0.25f}, {0, 90, 15}, 0.55f) +
                    Pepper({PepperKind::Bell, kYellow, Detail::Prop}).Placed({0.1f, 0, -0.25f}, {-70, 0, 0}, 0.7f) +
                    Pepper({PepperKind::Chili, kGreen, Detail::Prop}).Placed({1.3f, 0, -0.25f}, {0, -90, -15}, 0.55f);
           }),
           {.position = {0, 6.6f, kWallZ - 0.3f}});
  AddModel(set, "Windows", CachedMesh([] {
             return WindowFrame({2.6f, 2.0f}).Moved({-6.2f, 0, 0}) + WindowFrame({2.6f, 2.0f}).Moved({6.2f, 0, 0});
           }),
           {.position = {0, 5.2f, kWallZ - 0.1f}});
  AddTrim(set, "Chilies", CachedMesh(ChiliString), {.position = {-3.7f, 6.6f, kWallZ - 0.3f}});
  AddTrim(set, "MoreChilies", CachedMesh(ChiliString), {.position = {3.7f, 6.6f, kWallZ - 0.3f}});
  AddDoorway(set);
  // These meshes are modelled in the set's own coordinates, so they take no position.
  for (const MeshPtr& stacks : StacksMeshes()) AddTrim(set, "Stacks", stacks);
  AddLamps(set);
}

std::vector<Ref<Animator>> AddRollerLine(Node& root) {
  Node& line = root.AddChild("RollerLine");
  AddModel(line, "Frame", CachedMesh(Frame));
  const MeshPtr roller = CachedMesh(Roller);
  std::vector<Ref<Animator>> animators;
  for (int i = 0; i < kRollers; ++i) {
    Node& axle = line.AddChild(
        "Roller", {.position = {0, kRollerTop - kRollerRadius, kFirstRollerZ + kRollerStep * static_cast<float>(i)}});
    // Under the pallet their shadows would not show.
    Node& turning = AddTrim(axle, "Cylinder", roller);
    // The animator sits on the axle and turns the child, so the axle's own placement stays
    // untouched.
    auto& animator = axle.Add<Animator>();
    // Steps of 120 degrees keep each key less than half a turn from the last, so the direction is
    // plain although 0 and 360 are the same pose. That sameness makes the loop seamless. A
    // positive turn about x carries the roller's top towards +z, the way the pallet travels.
    animator.AddState("Roll", Clip(kTurnSeconds)
                                  .Looping()
                                  .Euler(turning, {{0, kZero},
                                                   {kTurnSeconds / 3, {120, 0, 0}},
                                                   {2 * kTurnSeconds / 3, {240, 0, 0}},
                                                   {kTurnSeconds, {360, 0, 0}}}));
    animators.emplace_back(animator);
  }
  return animators;
}

void AddRailAndPlough(Node& root) {
  Node& rail = root.AddChild("Rail", {.position = {0, 0, kRigZ}});
  AddModel(rail, "Gantry", CachedMesh(Rail));

  Node& plough = root.AddChild("Plough");
  for (const float side : {-1.0f, 1.0f}) {
    // These Vec2 values hold x and z, so `.y` is a depth from here on.
    const Vec2 from{kPloughTip.x, kPloughTip.z};
    const Vec2 to{side * kPloughEnd.x, kPloughEnd.y};
    const Vec2 way = to - from;
    // The tip is off the middle at x = 0.12, so the arms differ: about 3.87 + 0.15 on the right
    // and 4.07 + 0.15 on the left. That is why the length goes to CachedMesh below.
    const float length = glm::length(way) + 0.15f;
    // A positive yaw turns +x towards -z, hence the minus. The right arm, with a way of (3.18,
    // 2.2), gets about -34.7 degrees.
    const float yaw = -Degrees(std::atan2(way.y, way.x));
    const Vec2 middle = (from + to) / 2.0f;
    // At a height of 1.45 the arm's underside is at 1.28, 0.06 above the pallet, which passes
    // beneath it.
    Node& arm = plough.AddChild("Arm", {.position = {middle.x, kPloughTip.y, middle.y}, .euler = {0, yaw, 0}});
    AddModel(arm, "Bar", CachedMesh([length] { return PloughArm(length); }, length));
    // Without friction a missed item slides along the arm to the side instead of sticking to it
    // while the pallet moves on.
    arm.Add<BoxCollider>({.size = {length, kPloughHeight, 0.14f}, .surface = {.friction = 0}});
    AddModel(plough, "Post", CachedMesh(PloughPost), {.position = {to.x, 0, to.y}});
  }
}

GroundTrigger& AddGround(Node& root) {
  Node& ground = root.AddChild("Ground", {.position = {0, -0.2f, 0}});
  // The box reaches from -0.65 to 0.25, so an item is caught just above the floor, while those on
  // the pallet, at 1.22 and higher, stay out of it. The collider shares its node with the
  // GroundTrigger that handles the contact.
  ground.Add<BoxCollider>({.size = {40, 0.9f, 50}, .trigger = true});
  return ground.Add<GroundTrigger>();
}

// Pass the same functions here as in the Add functions. Meshes made from lambdas inside those,
// such as the doorway's, are not made here.
void MakeSetMeshes() {
  Concrete();
  Corrugated();
  CachedMesh(Roller);
  CachedMesh(Frame);
  StacksMeshes();
  CachedMesh(Rail);
  CachedMesh(PloughPost);
}

}  // namespace zestivo::rolling_pepper
