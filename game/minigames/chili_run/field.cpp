/*
 * Builds the scenery of the run from code-made shapes: the painted track, the planted blocks
 * beside it, landmarks, a horizon and the finish. The small shape functions return geometry, which
 * the Add functions place as nodes through cached meshes. Distances along the run turn into
 * negative z here, and the bounds come from the same finish distance and track width that the
 * layouts use. AddFinishScenery also wires an animator, whose Finish state sets off the confetti
 * and the cheering, and hands back the place where the runner ends up.
 */
#include "game/minigames/chili_run/field.h"

#include "game/art/effects/bursts.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/food/peppers.h"
#include "game/art/props/outdoors.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::chili_run {
namespace {

using namespace art;

constexpr float kBlock = 44;  ///< The field is laid in blocks of this length, all one mesh.
constexpr float kBehindStart = 14;
constexpr float kPastFinish = 26;
constexpr float kRowX = 6.3f;
constexpr float kOuterRowX = 9.4f;
constexpr Color kSoil = Color::Hex(0xB9774A);
constexpr Color kLeaf = Color::Hex(0x3FA64A);
constexpr float kPodiumTop = 0.9f;

TexturePtr TrackTexture() {
  return Cached([] {
    return PaintTexture(256, [](Vec2 uv) {
      const Color clay = Color::Hex(0xF4C98E);
      Color color = Lerp(clay, clay.Darker(0.06f), Noise(uv, {6, 6}));
      // Lanes: a solid line at each edge, dashes between them.
      const float edge = std::min(uv.x, 1 - uv.x);
      // Distance to the nearer of the two inner lines, at one third and two thirds of the width,
      // which makes three lanes.
      const float lane = std::min(std::abs(uv.x - 1.0f / 3), std::abs(uv.x - 2.0f / 3));
      // Four dashes fit in one texture tile, each filling the first 55 percent of its quarter. The
      // last quarter ends in a gap, so the pattern carries on cleanly into the next tile.
      const bool dash = std::fmod(uv.y * 4, 1.0f) < 0.55f;
      const float line = std::max(Coverage(edge - 0.045f, 0.006f), dash ? Coverage(lane - 0.012f, 0.006f) : 0.0f);
      return Lerp(color, kPorcelain, line);
    });
  });
}

Shape PepperPlant(PepperKind crop, Color pepper, float yaw, bool ripe = true) {
  // The bush spans heights 0.02 to 1.22 once moved, so the gradient from 0.1 to 1.2 runs from dark
  // leaves at the ground to light ones on top.
  Shape plant =
      Ellipsoid({0.75f, 0.6f, 0.7f}, 8)
          .Moved({0, 0.62f, 0})
          .PaintedBy([](Vec3 p) { return Lerp(kLeaf.Darker(0.2f), kLeaf.Lighter(0.2f), InverseLerp(0.1f, 1.2f, p.y)); },
                     kMatte);
  plant += Ellipsoid({0.45f, 0.4f, 0.45f}, 6).Moved({0.35f, 1.05f, 0.1f}).Painted(kLeaf.Lighter(0.15f), kMatte);
  if (ripe && crop == PepperKind::Bell) {
    // Bell peppers only get a turn about the upright axis, while the other kinds are also tipped
    // by 70 degrees. An unripe plant skips both branches and stays a plain bush.
    plant += Pepper({crop, pepper, Detail::Crowd}).Placed({0.5f, 0.5f, -0.45f}, {0, 30, 0}, 0.5f);
  } else if (ripe) {
    plant += Pepper({crop, pepper, Detail::Crowd}).Placed({0.55f, 0.65f, -0.35f}, {-70, 20, 0}, 0.42f);
  }
  return plant.Turned({0, yaw, 0});
}

/// One side of one block: a row of plants by the track and a sparser one behind it.
Shape FieldBlock(PepperKind crop, Color peppers, Color otherPeppers) {
  Shape block;
  constexpr int kPlants = 12;
  for (int i = 0; i < kPlants; ++i) {
    // Plants stand in the middle of equal slots of 44 / 12 = 3.67, from z = -20.17 to 20.17. The
    // half slot left at each end keeps the spacing even where two blocks meet.
    const float z = -kBlock / 2 + (static_cast<float>(i) + 0.5f) * kBlock / kPlants;
    // Every third plant bears the other colour, and 12 divides by 3, so the colour pattern also
    // runs on across the joint. The growing yaw keeps neighbours from looking like copies.
    block += PepperPlant(crop, i % 3 == 2 ? otherPeppers : peppers, 47.0f * i).Placed({kRowX, 0, z}, kZero, 1.15f);
    // The back row has six plants, moved on by 1.8, about half a slot, so they show through the
    // gaps in front. Only those at i = 0, 4 and 8 carry peppers.
    if (i % 2 == 0) {
      block += PepperPlant(crop, otherPeppers, 91.0f * i, i % 4 == 0).Placed({kOuterRowX, 0, z + 1.8f}, kZero, 1.25f);
    }
  }
  // Low white curbs, red and white in turn, edge the track.
  const Shape curb = Box({0.4f, 0.22f, 1.3f}, 0);
  // Each curb has 44 / 32 = 1.375 of length for a box of 1.3, which leaves a thin gap. The count
  // must stay even, or two curbs of one colour would meet at the block joint.
  for (int i = 0; i < 32; ++i) {
    const float z = -kBlock / 2 + (static_cast<float>(i) + 0.5f) * kBlock / 32;
    // The curb is 0.4 wide, so an offset of 0.2 puts its inner face exactly on the edge of the
    // track.
    block += curb.Painted(i % 2 ? kRed : kPorcelain, kSatin).Moved({kTrackHalfWidth + 0.2f, 0.11f, z});
  }
  return block;
}

MeshPtr FieldBlockMesh(const Layout& layout) {
  // Crop and the two colours are all that the block takes from a layout. Anything new that
  // FieldBlock reads must be added to these values too, so that layouts which differ in it don't
  // share a mesh.
  return CachedMesh([&layout] { return FieldBlock(layout.crop, layout.peppers, layout.otherPeppers); }, layout.crop,
                    layout.peppers, layout.otherPeppers);
}

Shape Scarecrow() {
  const Color straw = Color::Hex(0xF2C14E);
  Shape figure = Rod(0.1f, 3.4f, 0.03f, 8).Moved({0, 1.7f, 0}).Painted(kWood, kMatte);
  figure += Rod(0.08f, 2.6f, 0.03f, 8).Turned({0, 0, 90}).Moved({0, 2.4f, 0}).Painted(kWood, kMatte);
  figure += Box({1.1f, 1.2f, 0.5f}, 0.2f).Moved({0, 2.2f, 0}).Painted(Color::Hex(0x5B9BD6), kMatte);
  figure += Ellipsoid({0.16f, 0.5f, 0.16f}, 6).Moved({1.3f, 2.35f, 0}).Paired().Painted(straw, kMatte);
  figure += Ball(0.45f, 12).Moved({0, 3.2f, 0}).Painted(Color::Hex(0xF4E2B8), kMatte);
  // The brim sits at height 3.5 and the head reaches from 2.75 to 3.65, so the hat is pulled down
  // over the crown and doesn't balance on top.
  figure += Lathe({{0, 3.5f, 0, straw}, {0.9f, 3.5f, 0.06f}, {0.42f, 3.6f}, {0.36f, 4, 0.1f}, {0, 4.02f}}, 16)
                .WithGloss(kMatte);
  return figure;
}

Shape Windmill() {
  Shape mill = Lathe({{1.6f, 0, 0, kPorcelain}, {1.2f, 5.5f}, {1.3f, 5.6f, 0, kRed}, {0.2f, 7.2f, 0.1f}, {0, 7.3f}}, 18)
                   .WithGloss(kSatin);
  mill += Box({0.8f, 1.4f, 0.1f}, 0.05f).Moved({0, 0.7f, -1.5f}).Painted(kWood, kSatin);
  return mill;
}

Shape Sails() {
  const Shape sail = Box({0.5f, 3, 0.08f}, 0.04f).Moved({0, 1.7f, 0}).Painted(kPorcelain, kMatte) +
                     Rod(0.07f, 3.4f, 0.02f, 6).Moved({0, 1.7f, -0.06f}).Painted(kWood, kMatte);
  return sail.Turned({0, 0, 45}).Ringed(4).Turned({90, 0, 0}) + Ball(0.3f, 10).Painted(kRed, kSatin);
}

void AddSight(Node& track, const Sight& sight) {
  const Vec3 at{sight.x, 0, -sight.distance};
  // Landmarks on opposite sides of the track are turned 30 degrees in opposite directions. The
  // tree below ignores this angle.
  const float facing = sight.x > 0 ? -30.0f : 30.0f;
  switch (sight.landmark) {
    case Landmark::Scarecrow:
      AddModel(track, "Scarecrow", CachedMesh(Scarecrow), {.position = at, .euler = {0, facing, 0}})
          .Add<Sway>({.degrees = 3, .period = 3.1f});
      break;
    case Landmark::Windmill: {
      Node& mill = AddModel(track, "Windmill", CachedMesh(Windmill), {.position = at, .euler = {0, facing, 0}});
      // The sails are a child node of their own, so that Spin turns them while the tower stands
      // still.
      AddModel(mill, "Sails", CachedMesh(Sails), {.position = {0, 6.2f, -1.5f}})
          .Add<Spin>({.degreesPerSecond = 40, .axis = kForward});
      break;
    }
    case Landmark::Tree:
      AddModel(track, "Tree", CachedMesh([] { return Tree(Color::Hex(0x4DB848)); }),
               {.position = at, .scale = Vec3(1.4f)});
      break;
  }
}

Shape Hills() {
  Shape hills;
  const struct {
    Vec3 at;
    Vec3 radii;
    Color color;
  } kHills[] = {{{-34, -4, 0}, {30, 14, 8}, Color::Hex(0x8FD469)},
                {{30, -5, 2}, {34, 15, 8}, Color::Hex(0x7FCB5E)},
                {{-4, -8, 6}, {28, 14, 8}, Color::Hex(0xA6DE7A)}};
  // The centres lie below ground, so only the caps show: the first hill, centred at -4 with a
  // height radius of 14, rises to 10.
  for (const auto& hill : kHills) hills += Ellipsoid(hill.radii, 20).Moved(hill.at).Painted(hill.color, kMatte);
  for (const float x : {-24.0f, 16.0f, 30.0f}) {
    hills += Tree(Color::Hex(0x4DB848)).Placed({x, 6 + std::abs(x) * 0.05f, -2}, kZero, 2.2f);
  }
  // A red barn on the rise.
  const Shape barn =
      Box({6, 4.2f, 4}, 0.2f).Moved({0, 2.1f, 0}).Painted(Color::Hex(0xD84B3A), kSatin) +
      Extrusion({{-3.4f, 0}, {3.4f, 0}, {0, 2.6f}}, 4.3f, 0.15f).Moved({0, 4.1f, -2.15f}).Painted(kPorcelain, kSatin) +
      Box({1.8f, 2.4f, 0.2f}, 0.05f).Moved({0, 1.2f, 2}).Painted(kPorcelain, kSatin);
  hills += barn.Placed({-14, 7.2f, -1}, {0, 20, 0}, 1.2f);
  for (const Vec3& at : {Vec3(-20, 26, 6), Vec3(8, 30, 8), Vec3(28, 24, 6)}) hills += Cloud().Placed(at, kZero, 3);
  return hills;
}

Shape FinishArch() {
  constexpr float kHalf = 5.4f;
  constexpr float kTop = 8.4f;
  // Posts at 5.4 with a radius of 0.34 begin at 5.06, just outside the curbs, which end at 5.0.
  // Paired supplies the post on the other side.
  Shape arch = Rod(0.34f, kTop, 0.1f, 14).Moved({kHalf, kTop / 2, 0}).Painted(kPorcelain, kSatin).Paired();
  arch += Rod(0.5f, 0.4f, 0.1f, 14).Moved({kHalf, 0.2f, 0}).Painted(kRed, kSatin).Paired();
  // The chequered banner.
  constexpr int kColumns = 14;
  // Cells are square, 10.8 / 14 = 0.77 a side, so the two rows hang from 8.4 down to about 6.86. A
  // change in the column count also changes how low the banner hangs.
  constexpr float kCell = 2 * kHalf / kColumns;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Color color = (row + column) % 2 ? kOutline : kPorcelain;
      arch += Box({kCell, kCell, 0.2f}, 0.02f)
                  .Moved({-kHalf + kCell * (static_cast<float>(column) + 0.5f), kTop - kCell * (row + 0.5f), 0})
                  .Painted(color, kSatin);
    }
  }
  return arch + Box({2 * kHalf + 0.6f, 0.3f, 0.4f}, 0.1f).Moved({0, kTop + 0.1f, 0}).Painted(kRed, kSatin);
}

Shape Podium() {
  // The height is shared with the EndPosition node, so the runner's end place moves along when the
  // podium is made taller or lower.
  const Shape middle = Box({2.4f, kPodiumTop, 2}, 0.12f).Moved({0, kPodiumTop / 2, 0}).Painted(kYellow);
  const Shape left = Box({2, 0.6f, 1.8f}, 0.12f).Moved({-2.2f, 0.3f, 0.1f}).Painted(kSteel);
  const Shape right = Box({2, 0.4f, 1.8f}, 0.12f).Moved({2.2f, 0.2f, 0.1f}).Painted(Color::Hex(0xE09A5A));
  const Shape star = Extrusion(StarOutline(5, 0.4f, 0.18f), 0.06f).Moved({0, kPodiumTop / 2, 1.02f}).Painted(kOrange);
  return middle + left + right + star;
}

Shape Cannon() {
  // The barrel is tilted before it is lifted, so it tips about its own foot and stays seated on
  // the base.
  return Rod(0.3f, 0.4f, 0.08f, 12).Moved({0, 0.2f, 0}).Painted(kSlate, kSatin) +
         Lathe({{0.22f, 0}, {0.3f, 1.1f, 0.05f}, {0.22f, 1.1f}}, 14)
             .Turned({-20, 0, 0})
             .Moved({0, 0.35f, 0})
             .Painted(kPink, kSatin);
}

Eater& AddFan(Node& stage, Vec3 at, const EaterLook& look, float yaw) {
  Eater& fan = AddEater(stage, {.look = look, .mood = Mood::Eager}, {.position = at, .euler = {0, yaw, 0}});
  fan.GetNode().Add<Bob>({.distance = 0.12f, .period = 0.8f});
  return fan;
}

}  // namespace

LightAndShadowSettings FieldLight() {
  // The bottom of the sky takes the same kGrass as the outer meadow, so the colour carries on
  // beyond the edge of the ground.
  return {.customSkyBox = Sky{.top = Color::Hex(0x3FA9F5), .horizon = Color::Hex(0xCDEFFF), .bottom = kGrass},
          .customSun = CustomSun{.euler = {48, 150, 0}, .light = {.color = Color::Hex(0xFFF1D6), .intensity = 1.1f}},
          .customShadowDistance = 40};
}

void AddField(Node& track, const Layout& layout) {
  const float start = kBehindStart;
  // The ground runs from z = 14 to -(150 + 26) = -176, a length of 190 centred on -81.
  const float end = -(kFinishDistance + kPastFinish);
  const float length = start - end;
  // The three floors overlap, so they lie at slightly different heights: track at 0.01, soil at 0
  // and grass at -0.02. At equal heights they would flicker through each other.
  AddFloor(track, {TrackTexture(), {0, 0.01f, (start + end) / 2}, {2 * kTrackHalfWidth, length}, 2 * kTrackHalfWidth});
  AddFloor(track, {Meadow(kSoil, kSoil.Darker(0.12f)), {0, 0, (start + end) / 2}, {24, length}, 3});
  AddFloor(track, {Meadow(kGrass, kGrass.Darker(0.1f)), {0, -0.02f, (start + end) / 2}, {90, length + 60}, 4});
  const MeshPtr block = FieldBlockMesh(layout);
  for (const Sight& sight : layout.sights) AddSight(track, sight);
  // Block centres go from -8 in steps of 44 to -184, five on each side. The limit lies half a
  // block beyond the end so that the last block may overshoot it and leave no bare strip.
  for (float z = start - kBlock / 2; z > end - kBlock / 2; z -= kBlock) {
    AddTrim(track, "FieldRight", block, {.position = {0, 0, z}});
    // Half a turn brings the same mesh to the left of the track. The shift by half a block keeps
    // the two sides from passing in step.
    AddTrim(track, "FieldLeft", block, {.position = {0, 0, z - kBlock / 2}, .euler = {0, 180, 0}});
  }
}

void AddHorizon(Node& rig) { AddTrim(rig, "Horizon", CachedMesh(Hills), {.position = {0, 0, -80}}); }

FinishScenery AddFinishScenery(Node& stage) {
  Node& finish = stage.AddChild("Finish", {.position = {0, 0, -kFinishDistance}});
  AddModel(finish, "Arch", CachedMesh(FinishArch));
  Node& podium = AddModel(finish, "Podium", CachedMesh(Podium), {.position = {0, 0, -5}});
  Node& end = podium.AddChild("EndPosition", {.position = {0, kPodiumTop, 0}});

  std::vector<Ref<Node>> cannons;
  for (const float side : {-1.0f, 1.0f}) {
    Node& cannon =
        AddModel(finish, "Cannon", CachedMesh(Cannon), {.position = {side * 4, 0, -3.4f}, .euler = {0, side * 20, 0}});
    cannons.emplace_back(cannon);
  }
  const Ref<Eater> fan =
      AddFan(finish, {-4.4f, 3.5f, -7},
             {.skin = kSkinTan, .hat = Hat::Straw, .build = Build::Standing, .shirt = Color::Hex(0x3F7FD6)}, 160);

  auto& animator = finish.Add<Animator>();
  animator.AddState("Idle");
  // The podium squashes to 0.85 of its height within 0.15 seconds, then springs back to full size
  // by 0.5.
  animator.AddState("Finish",
                    Clip(0.5f).Scale(podium, {{0, kOne}, {0.15f, {1.1f, 0.85f, 1.1f}}, {0.5f, kOne, Ease::OutBack}}));
  animator.AnyState().OnTrigger("Finish", "Finish");
  // The cannons and the fan are copied into the handler because these locals end with the
  // function, long before the runner finishes. The references are tested again on use, since a
  // node may be gone by then.
  animator.StateEntered.Connect(finish, [&finish, cannons, fan](const std::string& state) {
    if (state != "Finish") return;
    for (const Ref<Node>& cannon : cannons) {
      if (cannon) BurstConfetti(finish, cannon->Position() + Vec3(0, 1.4f, 0), {.scale = 2.5f});
    }
    if (fan) fan->SetMood(Mood::Cheering);
  });
  return {.animator = animator, .endPosition = end};
}

// Asks for the same cached texture and meshes that the Add functions use later, with one field
// block for each layout, so that building them doesn't fall into the moment the scene is put
// together.
void WarmUpField() {
  TrackTexture();
  CachedMesh(Hills);
  CachedMesh(FinishArch);
  CachedMesh(Podium);
  CachedMesh(Cannon);
  for (const Layout& layout : Layouts()) FieldBlockMesh(layout);
}

}  // namespace zestivo::chili_run
