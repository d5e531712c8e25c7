/*
 * Builds the sauce bottle and drives what it shows. Touches and contact with the bowl reach
 * HotSauceBottle, which turns them into animator triggers and a signal; the animator picks a pose
 * from these, and entering a state sets how fast sauce leaves the mouth. Drops that hit something
 * come back as a splash or a stain. The trigger names are plain strings that have to match those
 * HotSauceBottle sets.
 */
#include "game/minigames/hot_wings/bottle.h"

#include "engine/physics/colliders.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/motions.h"
#include "game/art/effects/particle_looks.h"
#include "game/art/model.h"
#include "game/art/palette.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/hot_wings/bowl.h"
#include "game/minigames/hot_wings/models.h"

namespace zestivo::hot_wings {
namespace {

constexpr int kPourRate = 100;
constexpr int kDribbleRate = 12;

struct Pose {
  Vec3 position;
  float tip = 0;
};

constexpr Pose kWaiting{{0.55f, -0.85f, 0.1f}, 52};
constexpr Pose kHovering{{0.85f, 0.35f, 0}, 12};
constexpr Pose kDribbling{{1.3f, 0.45f, 0}, 102};
constexpr Pose kPouring{{1.1f, 0.95f, 0}, 128};

ParticleEmitter& AddStream(Node& grip) {
  // The turn by -90 degrees about x sends the cone along the grip's up axis, so the stream follows
  // the tip of the bottle.
  return grip.AddChild("Mouth", {.position = {0, kBottleReach, 0}, .euler = {-90, 0, 0}})
      .Add<ParticleEmitter>(
          {.shape = EmitterShape::Cone(5, 0.02f),
           .lifetime = 0.8f,
           .speed = {0.9f, 1.15f},
           .size = {0.2f, 0.28f},
           .color = {{0, kSauce}, {1, Lerp(kSauce, art::kOrange, 0.35f)}},
           .sizeOverLife = {{0, 0.5f}, {0.15f, 1}},
           .gravity = kDown * 20.0f,
           .look = {.mesh = art::CachedMesh([] { return art::Ball(0.5f, 8); }), .material = {.glow = 0.2f}},
           .collisions = ParticleCollisions{.layers = ~MaskOf(kCageLayer)}});
}

/// Drops splash in the bowl, and those that miss it stain the cloth for a while.
void AddSplashes(Node& set, ParticleEmitter& stream) {
  Node& spot = set.AddChild("Splashes", {.euler = {-90, 0, 0}});
  auto& drops = spot.Add<ParticleEmitter>({.maxParticles = 24,
                                           .shape = EmitterShape::Cone(55),
                                           .lifetime = {0.25f, 0.4f},
                                           .speed = {2.5f, 4.2f},
                                           .size = {0.1f, 0.17f},
                                           .color = kSauce,
                                           .sizeOverLife = art::PopAndShrink(0.1f, 0.6f),
                                           .gravity = kDown * 20.0f,
                                           .look = art::DropLook()});
  // Flattened along y and then turned so that its thin side lies along z, which the emitter's own
  // turn points upwards: the blot lies flat on the cloth.
  const MeshPtr blot = art::CachedMesh([] { return art::Ball(0.5f, 12).Scaled({1, 0.15f, 1}).Turned({90, 0, 0}); });
  auto& stains = spot.Add<ParticleEmitter>({.maxParticles = 60,
                                            .shape = EmitterShape::Cone(0, 0.15f),
                                            .lifetime = {0.45f, 0.7f},
                                            .speed = 0,
                                            .size = {0.18f, 0.4f},
                                            .color = Lerp(kSauce, art::kOrange, 0.35f),
                                            .sizeOverLife = art::PopAndShrink(0.1f, 0.6f),
                                            .look = {.mesh = blot, .facing = ParticleFacing::Emitter}});
  // The one node is moved to the hit before it emits. A collider with a body, such as the bowl or
  // a wing, gets a drop; the rest get a stain.
  stream.Collided.Connect(spot, [&](Collider& hit, Vec3 point) {
    spot.SetPosition(point);
    (hit.Body() ? drops : stains).Emit(1);
  });
}

/// Holds the pose with a shake.
Clip Holding(Node& grip, const Pose& pose, float period) {
  // A point 0.1 further along the bottle's own length, so the shake runs the way it points. The
  // clip ends where it began, and the loop has no jump.
  const Vec3 shaken = pose.position + AngleAxis(pose.tip, kForward) * kUp * 0.1f;
  return Clip(period)
      .Position(grip,
                {{0, pose.position}, {period / 2, shaken, Ease::InOutSine}, {period, pose.position, Ease::InOutSine}})
      .Euler(grip, Vec3(0, 0, pose.tip))
      .Looping();
}

void AddStates(Animator& animator, Node& grip, HotSauceBottle& bottle) {
  // No transition leads back here: once picked up and let go, the bottle rests in Hovering or
  // Dribbling.
  animator.AddState("Waiting", Holding(grip, kWaiting, 1.2f)).OnTrigger("Rotate", "Pouring", 0.18f);
  animator.AddState("Pouring", Holding(grip, kPouring, 0.3f)).OnTrigger("Reverse", "Hovering", 0.2f);
  // Left over the bowl it goes on filling it, so it is seen to dribble.
  animator.AddState("Hovering", Holding(grip, kHovering, 1.8f))
      .OnTrigger("Rotate", "Pouring", 0.14f)
      .OnBool("OverBowl", true, "Dribbling", 0.25f);
  animator.AddState("Dribbling", Holding(grip, kDribbling, 1))
      .OnTrigger("Rotate", "Pouring", 0.14f)
      .OnBool("OverBowl", false, "Hovering", 0.2f);
  // The rate changes only when a state is entered, and a state not named here stops the sauce.
  animator.StateEntered.Connect(bottle, [&bottle](const std::string& state) {
    bottle.EmitParticleBy(state == "Pouring" ? kPourRate : state == "Dribbling" ? kDribbleRate : 0);
  });
  bottle.OverBowlChanged.Connect(animator, [&animator](bool over) { animator.SetBool("OverBowl", over); });
}

}  // namespace

HotSauceBottle& AddBottle(Node& node, HotWingsInputManager& input, TimerBehaviour& timer) {
  // Only the grip is animated. The trigger sphere stays on the node itself, so tipping the bottle
  // doesn't change whether it counts as over the bowl. Starting in the waiting pose spares a jump.
  Node& grip = node.AddChild("Grip", {.position = kWaiting.position, .euler = {0, 0, kWaiting.tip}});
  // Its label is turned up towards the camera.
  Node& model = art::AddModel(grip, "Model", art::CachedMesh(HotSauce), {.euler = {0, -28, 0}}, {.glow = 0.15f});
  model.Add<art::Sway>({.degrees = 14, .axis = kUp});
  input.OnSelected.Connect(model, [&model] { art::Squash(model, 0.2f); });

  ParticleEmitter& stream = AddStream(grip);
  // The splashes go under the node's parent, which has to exist, so that they don't travel with
  // the bottle.
  AddSplashes(*node.Parent(), stream);

  node.Add<SphereCollider>({.radius = 0.2f, .trigger = true});
  auto& animator = node.Add<Animator>();
  auto& bottle = node.Add<HotSauceBottle>(
      {.timerBehaviour = timer, .hotSauceParticle = stream, .inputManager = input, .animator = animator});
  AddStates(animator, grip, bottle);
  return bottle;
}

}  // namespace zestivo::hot_wings
