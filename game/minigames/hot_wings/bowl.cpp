/*
 * Assembles the bowl, its wings, its sauce and the colliders that hold the wings in. Only the bowl
 * node rocks, and the sauce and the cage tilt with it as its children; the heap and the trigger
 * for the bottle hang on a still node above it in the tree. The wings are loose bodies that
 * ChickenWingsManager pushes up.
 */
#include "game/minigames/hot_wings/bowl.h"

#include "engine/physics/colliders.h"
#include "game/art/model.h"
#include "game/minigames/hot_wings/models.h"
#include "game/minigames/hot_wings/sauce_bowl_ground.h"

namespace zestivo::hot_wings {
namespace {

constexpr int kWings = 9;
constexpr int kOuterWings = 6;
constexpr int kWalls = 10;
constexpr float kCageHeight = 3;
constexpr Surface kSlippery{.friction = 0.25f};

void AddColliders(Node& bowl) {
  bowl.Add<RigidBody>({.kinematic = true});
  bowl.Add<BoxCollider>({.size = {3.2f, 1, 3.2f}, .center = {0, kBowlFloor - 0.4f, 0}, .surface = kSlippery});
  Node& cage = bowl.AddChild("Cage", {.layer = kCageLayer});
  cage.Add<BoxCollider>({.size = {6, 1, 6}, .center = {0, kCageHeight + 0.5f, 0}});
  for (int i = 0; i < kWalls; ++i) {
    // The inner face passes through this point, 1.6 out, and leans outwards by 20 degrees. At a
    // width of 2.4 the walls overlap their neighbours even at the top.
    Node& wall = cage.AddChild("Side", {.euler = {0, 360.0f * i / kWalls, 0}})
                     .AddChild("Wall", {.position = {0, kBowlFloor, 1.6f}, .euler = {20, 0, 0}});
    wall.Add<BoxCollider>({.size = {2.4f, 4, 1}, .center = {0, 1.5f, 0.5f}, .surface = kSlippery});
  }
}

Animator& AddRocking(Node& bowl) {
  constexpr float kBeat = ChickenWingsManager::kPeriod;
  constexpr float kLean = 2.2f;
  auto& animator = bowl.Add<Animator>();
  // The lean goes round the four sides, one per beat, and ends as it began: a loop of 4 * 0.35 =
  // 1.4 seconds.
  animator.AddState("Rocking", Clip(4 * kBeat)
                                   .Euler(bowl, {{0, {kLean, 0, 0}},
                                                 {kBeat, {0, 5, kLean}},
                                                 {2 * kBeat, {-kLean, 0, 0}},
                                                 {3 * kBeat, {0, -5, -kLean}},
                                                 {4 * kBeat, {kLean, 0, 0}}})
                                   .Looping());
  return animator;
}

Node& AddSauce(Node& bowl) {
  constexpr Vec3 kFull = SauceBowlGround::kFullScale;
  // It starts as a dab that is still hidden in the bowl's floor.
  Node& sauce =
      bowl.AddChild("Sauce", {.position = {0, kBowlFloor - 0.03f, 0}, .scale = kFull * Vec3(0.6f, 0.04f, 0.6f)});
  // Undoes the parent's full scale, so the pool has its modelled size once the sauce is full. At
  // the start it is 0.55 * 0.04 = 0.022 high, less than the 0.03 by which it is sunk.
  art::AddTrim(sauce, "Pool", art::CachedMesh(SaucePool), {.scale = 1.0f / kFull}, {.glow = 0.3f});
  return sauce;
}

ChickenWingBehaviour& AddWing(Node& heap, int index) {
  // An outer ring with the bones towards the rim, and a few on top.
  const bool outer = index < kOuterWings;
  // Sixths of a turn outside and thirds on top: 6, 7 and 8 give 720, 840 and 960 degrees, the same
  // as 0, 120 and 240.
  const float turn = 360.0f * index / (outer ? kOuterWings : kWings - kOuterWings);
  const Vec3 place = AngleAxis(turn, kUp) * (outer ? Vec3(0, 0.95f, 1.2f) : Vec3(0, 1.65f, 0.65f));
  Node& wing = heap.AddChild("Wing", {.position = place, .euler = {75, turn + (outer ? 55 : 80), 0}});
  // Has to stay the first child, as Glazing colours Child(0).
  AddDrumstick(wing, {});
  wing.Add<SphereCollider>({.radius = 0.43f, .center = {0, -0.3f, 0}, .surface = kSlippery});
  wing.Add<CapsuleCollider>({.radius = 0.2f, .height = 1.2f, .center = {0, 0.48f, 0}, .surface = kSlippery});
  wing.Add<RigidBody>({.gravityScale = 2.6f, .angularDamping = 1.2f, .interpolate = true, .sleepThreshold = 0});
  // Weak enough for a wing to land before the next push.
  return wing.Add<ChickenWingBehaviour>(115.0f + 17 * (index * 3 % 5));
}

}  // namespace

Bowl AddBowl(Node& set, Vec3 position, float bottleHeight) {
  Node& place = set.AddChild("BowlPlace", {.position = position});
  Node& bowl = art::AddModel(place, "Bowl", art::CachedMesh(WingBowl));
  AddColliders(bowl);

  Node& ground = place.AddChild("SauceBowlGround", {.position = {0, bottleHeight, 0}});
  ground.Add<SphereCollider>({.radius = kBowlRadius - 0.35f, .trigger = true});
  ground.Add<SauceBowlGround>(AddSauce(bowl));

  Node& heap = place.AddChild("Wings");
  auto& wings = heap.Add<ChickenWingsManager>();
  // Glazing sizes its coats by this list when it is made, so the wings must be in it by then.
  for (int i = 0; i < kWings; ++i) wings.ChickenWings.emplace_back(AddWing(heap, i));
  return {AddRocking(bowl), wings};
}

}  // namespace zestivo::hot_wings
