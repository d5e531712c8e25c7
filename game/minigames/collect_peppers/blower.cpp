/*
 * Assembles the blower: a heavy body that slides on a round bumper, a trigger ball for the gust,
 * and a model with three particle emitters. The mover gets the body to drive and the emitters to
 * fire, while the swivel head gets the body, the gust and the model. The looks hang on the mover's
 * grab signal, so they are added once the mover exists.
 */
#include "game/minigames/collect_peppers/blower.h"

#include "engine/physics/colliders.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/motions.h"
#include "game/art/effects/particle_looks.h"
#include "game/art/model.h"
#include "game/art/palette.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/collect_peppers/autumn_props.h"
#include "game/minigames/collect_peppers/field.h"
#include "game/minigames/collect_peppers/swivel_head.h"

namespace zestivo::collect_peppers {
namespace {

using namespace art;

constexpr Vec2 kStart{0, -13.6f};
constexpr float kBumperRadius = 1.5f;
/// The nozzle's mouth, in the model.
constexpr Vec3 kNozzle{0, 0.55f, 2.7f};
constexpr Surface kSlippery{.friction = 0};
// Only the visible model node is scaled. Emitters hang beside it, unscaled, so their positions are
// multiplied by this factor: the nozzle at (0, 0.55, 2.7) becomes (0, 0.825, 4.05).
constexpr float kModelScale = 1.5f;
constexpr Color kPaint = Color::Hex(0xFF6A2B);
constexpr Color kTrim = Color::Hex(0x2F3A5C);

/// A backpack engine on a stand, with its tube pointing along +z.
Shape BlowerShape() {
  const Shape housing = Box({1.9f, 1.5f, 1.7f}, 0.45f, 3).Moved({0, 1.45f, -0.7f});
  const Shape tank = Ellipsoid({0.8f, 0.45f, 0.6f}, 12).Moved({0, 2.3f, -0.95f});
  const Shape cap = Rod(0.2f, 0.2f, 0.06f, 10).Moved({0.35f, 2.7f, -0.95f});
  const Shape fan = Rod(0.72f, 0.35f, 0.1f, 18).Placed({1.05f, 1.35f, -0.6f}, {0, 0, 90});
  const Shape hub = Ball(0.26f, 8).Moved({1.3f, 1.35f, -0.6f});
  const Shape grip = Tube({{-0.7f, 2.2f, -1.4f}, {0, 3.1f, -1.5f}, {0.7f, 2.2f, -1.4f}}, {0.16f}, {.sides = 7});
  // The tube ends at z = 2.4, inside the nozzle, which runs from 2.1 to 2.75, so its open end
  // stays hidden. The bands are placed and tilted by hand to suit this path and have to move with
  // it.
  const Shape tube = Tube({{0, 1.3f, 0}, {0, 0.95f, 1.2f}, kNozzle - Vec3(0, 0, 0.3f)}, {0.36f, 0.32f, 0.3f},
                          {.sides = 12, .steps = 3});
  const Shape bands = Rod(0.4f, 0.16f, 0.04f, 12).Placed({0, 1.08f, 0.8f}, {70, 0, 0}) +
                      Rod(0.36f, 0.16f, 0.04f, 12).Placed({0, 0.78f, 1.9f}, {80, 0, 0});
  const Shape nozzle =
      Lathe({{0.3f, 0}, {0.5f, 0.55f}, {0.5f, 0.65f, 0.05f}}, 14).Placed(kNozzle - Vec3(0, 0, 0.6f), {90, 0, 0});
  const Shape feet = Box({2.1f, 0.3f, 0.4f}, 0.14f, 2).Moved({0, 0.4f, -0.2f}) +
                     Box({2.1f, 0.3f, 0.4f}, 0.14f, 2).Moved({0, 0.4f, -1.3f});
  return housing.Painted(kPaint, 0.5f) + tank.Painted(kPorcelain, 0.7f) + cap.Painted(kTrim) +
         fan.Painted(kTrim, 0.4f) + hub.Painted(kYellow) + grip.Painted(kTrim, 0.3f) + tube.Painted(kSteel, 0.7f) +
         bands.Painted(kPaint) + nozzle.Painted(kYellow, 0.6f) + feet.Painted(kTrim);
}

// Builds the bumper on a child and the body on the blower itself. Without gravity and with its
// height and rotation frozen, the body only slides in the ground plane, and the mover alone sets
// its course.
RigidBody& AddBody(Node& blower) {
  // As with the broom: damping by the drive's own factor brings it to rest under a finger that has stopped.
  const float speedPerUnit =
      CollectLeavesBroomMover::GetDampenFactor(CollectLeavesBroomMover::kDampening, Time::kFixedStep) /
      Time::kFixedStep;
  blower.AddChild("Bumper", {.layer = kBumperLayer})
      .Add<SphereCollider>({.radius = kBumperRadius, .surface = kSlippery});
  // With 2 units to go the mover sets a speed of 2 * speedPerUnit, and a speed that decays at the
  // rate speedPerUnit covers 2 units before it dies out. Changing the damping here without the
  // mover's factor would make the blower stop short or overshoot.
  return blower.Add<RigidBody>({.mass = 200,
                                .useGravity = false,
                                .damping = speedPerUnit,
                                .frozenPosition = {.y = true},
                                .frozenRotation = kAllAxes,
                                .continuous = true});
}

/// The gust is a ball ahead of the nozzle, which swings round after the blower as the model does.
Node& AddGust(Node& blower) {
  Node& gust = blower.AddChild("Gust", {.layer = kBristleLayer});
  // The center lies at 7 - 3.5 = 3.5, so the ball spans 0 to 7 ahead of the blower's middle. A new
  // radius keeps the far edge in place and moves the near one. As a trigger it reports peppers
  // without shoving them.
  gust.Add<SphereCollider>({.radius = kGustRadius, .center = {0, 0, kGustLength - kGustRadius}, .trigger = true});
  return gust;
}

// The offset is added before scaling, so it is in model units too: the dust starts at (0, 0.375,
// 4.65), a little below and ahead of the mouth.
ParticleEmitter& AddDust(Node& model) {
  return model.AddChild("Dust", {.position = (kNozzle + Vec3(0, -0.3f, 0.4f)) * kModelScale})
      .Add<ParticleEmitter>({.maxParticles = 18,
                             .shape = EmitterShape::Cone(35, 0.4f),
                             .lifetime = {0.3f, 0.6f},
                             .speed = {6, 11},
                             .size = {0.7f, 1.4f},
                             .angle = {-30, 30},
                             .color = Color::Hex(0xF2DDB8).WithAlpha(0.8f),
                             .sizeOverLife = PopAndShrink(0.2f, 0.4f),
                             .drag = 2.5f,
                             .look = CloudLook()});
}

// Starts from the shared leaf settings and fills in what they leave open. The drag goes up from
// 1.5 to 2.2, because these leaves leave at 9 to 16 and should still slow down near the blower.
ParticleEmitter& AddBlownLeaves(Node& model) {
  ParticleSettings leaves = FlyingLeaves();
  leaves.maxParticles = 16;
  leaves.shape = EmitterShape::Cone(30, 0.3f);
  leaves.lifetime = {0.5f, 1.1f};
  leaves.speed = {9, 16};
  leaves.size = {0.5f, 0.8f};
  leaves.drag = 2.2f;
  return model.AddChild("Leaves", {.position = kNozzle * kModelScale}).Add<ParticleEmitter>(leaves);
}

/// Streaks of wind, while the gust has a pepper in it.
ParticleEmitter& AddWind(Node& model) {
  return model.AddChild("Wind", {.position = kNozzle * kModelScale})
      .Add<ParticleEmitter>({.maxParticles = 24,
                             .shape = EmitterShape::Cone(22, 0.35f),
                             .lifetime = {0.25f, 0.45f},
                             .speed = {14, 20},
                             .size = {0.35f, 0.6f},
                             .color = kPorcelain.WithAlpha(0.7f),
                             .sizeOverLife = PopAndShrink(0.2f, 0.5f),
                             .drag = 1,
                             .look = PuffLook()});
}

// Motions play on a figure node under the model, so the squash and shiver don't disturb the
// turning of the model itself.
void AddLook(Node& stage, Node& model, CollectLeavesBroomMover& mover) {
  Node& figure = model.AddChild("Figure");
  // The engine idles with a shiver.
  figure.Add<Sway>({.degrees = 2, .period = 0.25f, .axis = kForward});
  mover.Grabbed.Connect(figure, [&stage, &figure] {
    Squash(figure, 0.2f);
    // The smoke is put on the stage, so it stays behind when the blower moves off. Its offset is
    // along the world's axes, whichever way the nozzle points.
    PuffSmoke(stage, figure.Position() + Vec3(0, 2.5f, -1), kPorcelain, {.scale = 1.4f});
  });
  AddModel(figure, "Blower", CachedMesh(BlowerShape), {.scale = Vec3(kModelScale)});
}

}  // namespace

// The body comes first because both the swivel head and the mover hold it. The emitters are
// children of the model, so they turn with the nozzle.
Blower AddBlower(Node& root, Camera& camera, CollectLeavesInputManager& input, CollectLeavesBaseMagnet& goal) {
  Node& blower = root.AddChild("Blower", {.position = OnGround(kStart), .layer = kBristleLayer});
  Node& model = blower.AddChild("Model");
  RigidBody& body = AddBody(blower);
  blower.Add<SwivelHead>({.body = body, .bristles = AddGust(blower), .model = model});
  auto& mover = blower.Add<CollectLeavesBroomMover>({.rigidbody = body,
                                                     .camera = camera,
                                                     .input = input,
                                                     .particleSystem1 = AddDust(model),
                                                     .particleSystem2 = AddBlownLeaves(model),
                                                     .particleSystem3 = AddWind(model),
                                                     .baseMagnet = goal});
  AddLook(root, model, mover);
  return {.mover = mover, .magnet = blower.Add<LeafBlowerMagnet>()};
}

}  // namespace zestivo::collect_peppers
