/*
 * Models the props of the track and makes them react to the runner. Shape functions put solids
 * together, meshes are fetched through a cache, and the Add functions hang them on nodes at
 * -distance along z. Obstacles and pickups carry trigger colliders, but answer differently: a
 * Knockable runs its own tweens when hit, while a pickup has an animator whose "Collected" state
 * plays the clip and sets off the bursts. Effects are added to the track instead of the prop, so
 * they neither tumble nor shrink with it.
 */
#include "game/minigames/chili_run/track_props.h"

#include "engine/animation/tween.h"
#include "engine/physics/colliders.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/streams.h"
#include "game/art/food/peppers.h"
#include "game/art/props/outdoors.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/chili_run/chili_run_player_controller.h"

namespace zestivo::chili_run {
namespace {

using namespace art;

// With the collider's radius of 0.55, a pickup can be touched between y = 0.35 and y = 1.45.
constexpr float kPickupHeight = 0.9f;
constexpr Color kYogurtBlue = Color::Hex(0x3F8FE8);

// The profile climbs from 0 to 1.28, and the shift of -0.64 brings the middle to the origin, so
// the bottle spins and bobs about its centre.
Shape YogurtBottle() {
  return Lathe({{0, 0, 0, kPorcelain},
                {0.34f, 0, 0.05f},
                {0.38f, 0.3f, 0, kYogurtBlue},
                {0.38f, 0.62f, 0, kPorcelain},
                {0.36f, 0.8f, 0.12f},
                {0.16f, 1.02f},
                {0.16f, 1.08f, 0, kYogurtBlue},
                {0.19f, 1.1f, 0.03f},
                {0.19f, 1.26f, 0.04f},
                {0, 1.28f}},
               18)
      .Moved({0, -0.64f, 0});
}

// The rod is laid along x and raised by its own radius, 0.62, to rest on the ground. The bands
// have a radius of 0.63 so that they show above the straw.
Shape HayBale() {
  const Color straw = Color::Hex(0xF2C14E);
  return Rod(0.62f, 1.5f, 0.12f, 16).Turned({0, 0, 90}).Moved({0, 0.62f, 0}).Painted(straw, kMatte) +
         Torus(0.63f, 0.04f, 16, 4).Turned({0, 0, 90}).Moved({0.4f, 0.62f, 0}).Paired().Painted(kWood, kMatte);
}

// The slats stand 0.02 proud of the box on each side, (1.24 - 1.2) / 2, so that their faces don't
// flicker against its own.
Shape Crate() {
  const Shape box = Box({1.2f, 1.1f, 1.1f}, 0.08f).Moved({0, 0.55f, 0}).Painted(kWood.Lighter(0.15f), kSatin);
  const Shape slat = Box({1.24f, 0.16f, 1.14f}, 0.04f).Painted(kWood.Darker(0.15f), kSatin);
  return box + slat.Moved({0, 0.22f, 0}) + slat.Moved({0, 0.88f, 0}) +
         Pepper({PepperKind::Chili, kRed, Detail::Crowd}).Placed({0, 1.2f, 0}, {0, 40, 0}, 0.5f) +
         Pepper({PepperKind::Chili, kGreen, Detail::Crowd}).Placed({0.2f, 1.18f, 0.1f}, {0, -30, 0}, 0.45f);
}

Shape Gate() {
  // Tall enough to pass over the camera rather than across the runner.
  constexpr float kHalf = 5.1f;
  constexpr float kTop = 8.6f;
  // One post is modelled, on the +x side, and `Paired` supplies its twin. Raising it by half its
  // height puts its foot at y = 0.
  const Shape post = Rod(0.24f, kTop, 0.08f, 12).Moved({kHalf, kTop / 2, 0}).Painted(kPorcelain, kSatin) +
                     Rod(0.36f, 0.3f, 0.08f, 12).Moved({kHalf, 0.15f, 0}).Painted(kRed, kSatin);
  const Shape beam = Tube({{-kHalf, kTop, 0},
                           {-2.5f, kTop + 0.55f, 0},
                           {0, kTop + 0.75f, 0},
                           {2.5f, kTop + 0.55f, 0},
                           {kHalf, kTop, 0}},
                          {0.22f}, {.sides = 10, .steps = 4})
                         .Painted(kRed, kSatin);
  // The disc is 0.16 thick, so its face lies at z = 0.08; the chili at 0.12 stands out from it
  // towards the camera.
  const Shape sign =
      Rod(0.9f, 0.16f, 0.05f, 20).Turned({90, 0, 0}).Moved({0, kTop + 0.9f, 0}).Painted(kYellow) +
      Pepper({PepperKind::Chili, kRed, Detail::Crowd}).Placed({0, kTop + 0.9f, 0.12f}, {0, 90, 30}, 0.6f);
  return post.Paired() + beam + sign + Bunting({-kHalf, kTop - 0.2f, 0}, {kHalf, kTop - 0.2f, 0}, 9, 0.6f);
}

// Leaving out a default case lets the compiler warn when a new type has no look here. The null
// return covers values outside the enum.
MeshPtr LookOf(CollectibleType type) {
  switch (type) {
    case CollectibleType::LowAci:
      return CachedMesh([] { return Pepper({PepperKind::Chili, kGreen, Detail::Crowd}).Turned({-80, 0, 20}); });
    case CollectibleType::ZehirAci:
      return CachedMesh([] { return Pepper({PepperKind::Chili, kRed, Detail::Crowd}).Turned({-80, 0, -20}); });
    case CollectibleType::Ayran:
      return CachedMesh(YogurtBottle);
  }
  return nullptr;
}

// Matches the colours used in LookOf, so change the two together.
Color JuiceOf(CollectibleType type) {
  switch (type) {
    case CollectibleType::LowAci:
      return kGreen;
    case CollectibleType::ZehirAci:
      return kRed;
    case CollectibleType::Ayran:
      return kPorcelain;
  }
  return kWhite;
}

}  // namespace

// The flag is set before anything moves, so further contacts during the tumble don't restart it.
// Colliders that have no player controller above them are ignored.
void Knockable::OnTriggerEnter(Collider& other) {
  if (_knocked || !other.GetNode().FindInParents<ChiliRunPlayerController>()) return;
  _knocked = true;
  Node& node = GetNode();
  // The prop flies off on the side where it already lies: a bale at x = -0.5 hit by a runner at x
  // = 1 goes towards -x. A tie goes towards +x.
  const float away = node.Position().x >= other.GetNode().Position().x ? 1.0f : -1.0f;
  const Vec3 from = node.Position();
  // Offsets are measured from the starting point, not added up frame by frame. The height 4t(1 -
  // t) * 2.2 is 0 at both ends and 2.2 halfway, when the prop is 3 units aside and 2.5 ahead.
  Tween::Value(node, 0, 1, 0.7f, [&node, from, away](float t) {
    node.SetPosition(from + Vec3(away * 6 * t, 4 * t * (1 - t) * 2.2f, -5 * t));
    node.SetLocalEuler({-300 * t, 0, -away * 200 * t});
  });
  // Shrinking runs from 0.5 to 0.75 seconds, so it begins before the flight ends at 0.7.
  Tween::Scale(node, 0, 0.25f).Delay(0.5f);
  PuffSmoke(*node.Parent(), from + Vec3(0, 0.5f, 0), kCream, {.scale = 1.4f});
}

// Three nested nodes keep the motions apart: the outer one holds the place and the collider, the
// spinner turns and bobs, and the model is scaled and lifted by the clip.
ChiliRunCollectibles& AddCollectible(Node& track, const Pickup& pickup) {
  Node& node = track.AddChild("Collectible", {.position = {pickup.x, kPickupHeight, -pickup.distance}});
  Node& spinner = node.AddChild("Spinner");
  spinner.Add<Spin>({.degreesPerSecond = pickup.type == CollectibleType::Ayran ? 70.0f : 120.0f});
  spinner.Add<Bob>({.distance = 0.14f, .period = 1.2f});
  const float size = pickup.type == CollectibleType::ZehirAci ? 0.85f : 0.75f;
  Node& model = AddModel(spinner, "Model", LookOf(pickup.type), {.scale = Vec3(size)});
  // On the model, so that it goes out as the model shrinks away.
  if (pickup.type == CollectibleType::ZehirAci) {
    AddFlame(model, {.position = {0, 0.8f, 0}, .euler = kPointingUp, .scale = 0.4f, .reach = 0.4f});
  }
  node.Add<SphereCollider>({.radius = 0.55f, .trigger = true});

  constexpr float kTaken = 0.3f;
  auto& animator = node.Add<Animator>();
  animator.AddState("Idle");
  // The first key repeats the model's own scale, so the clip starts without a jump. A size of 0.85
  // swells to 1.19 at 0.1 seconds and is gone at 0.3.
  animator.AddState("Collected", Clip(kTaken)
                                     .Scale(model, {{0, Vec3(size)}, {0.1f, Vec3(1.4f * size)}, {kTaken, kZero}})
                                     .Position(model, {{0, kZero}, {kTaken, {0, 1.2f, 0}, Ease::OutQuad}}));
  animator.AnyState().OnTrigger("Collected", "Collected");
  const Color juice = JuiceOf(pickup.type);
  // The signal reports the other states too, hence the test on the name.
  animator.StateEntered.Connect(node, [&node, &track, juice](const std::string& state) {
    if (state != "Collected") return;
    SplashJuice(track, node.Position(), juice, {.scale = 0.8f});
    BurstSparkles(track, node.Position(), {.scale = 0.8f});
  });
  return node.Add<ChiliRunCollectibles>({.animator = animator, .type = pickup.type});
}

Knockable& AddObstacle(Node& track, const Obstacle& obstacle) {
  Node& node = track.AddChild(obstacle.crate ? "Crate" : "HayBale", {.position = {obstacle.x, 0, -obstacle.distance},
                                                                     .euler = {0, obstacle.crate ? 12.0f : 0, 0}});
  AddModel(node, "Model", obstacle.crate ? CachedMesh(Crate) : CachedMesh(HayBale));
  // One box serves both looks and reaches from the ground to y = 1.2. The bale, 1.5 long, sticks
  // out 0.1 at either end.
  node.Add<BoxCollider>({.size = {1.3f, 1.2f, 1.2f}, .center = {0, 0.6f, 0}, .trigger = true});
  return node.Add<Knockable>();
}

// Has no collider, so passing beneath it has no effect on the run.
void AddGate(Node& track, float distance) {
  AddModel(track, "Gate", CachedMesh(Gate), {.position = {0, 0, -distance}});
}

// The meshes are dropped here because the calls are made to fill the cache. A new pickup type or
// prop has to be added by hand.
void WarmUpTrackProps() {
  for (const auto type : {CollectibleType::LowAci, CollectibleType::ZehirAci, CollectibleType::Ayran}) LookOf(type);
  CachedMesh(HayBale);
  CachedMesh(Crate);
  CachedMesh(Gate);
}

}  // namespace zestivo::chili_run
