/*
 * Models the chili runner from shapes and animates it in code. AddRunner hangs a figure under the
 * body, with torso, head and four jointed limbs, and gives it a RunnerGait that poses it every
 * frame from the movement's state. Animator states link the two kinds of motion: entering Fire,
 * Cool or Finish sets off bursts, a shiver or the celebration. The gait only reads the movement
 * and never steers it.
 */
#include "game/minigames/chili_run/runner.h"

#include "engine/animation/trail.h"
#include "engine/core/time.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/streams.h"
#include "game/art/palette.h"
#include "game/art/shapes/solids.h"

namespace zestivo::chili_run {
namespace {

using namespace art;

constexpr Color kLimb = Color::Hex(0x2E9440);
constexpr Color kSneaker = Color::Hex(0xFFF8F2);
constexpr float kHeadHeight = 2.95f;
// Joints are given for the side at +x; AddRunner flips x for the left limbs.
constexpr Vec3 kHip{0.3f, 1.3f, 0};
constexpr Vec3 kShoulder{0.66f, 2.05f, 0};

Shape Torso() {
  // A plump chili body, with a racing bib on its back where the camera sees it.
  const Shape body = Ellipsoid({0.74f, 0.88f, 0.64f}, 18).Moved({0, 1.78f, 0}).Painted(kRed);
  const Shape bib = Box({0.72f, 0.62f, 0.06f}, 0.05f).Moved({0, 1.86f, 0.6f}).Painted(kPorcelain, kSatin);
  const Shape badge = Rod(0.16f, 0.04f, 0.01f, 14).Turned({90, 0, 0}).Moved({0, 1.88f, 0.64f}).Painted(kYellow);
  const Shape shorts = Ellipsoid({0.66f, 0.32f, 0.58f}, 14).Moved({0, 1.22f, 0}).Painted(Color::Hex(0x3A6FE0), kSatin);
  return body + bib + badge + shorts;
}

Shape Stem() {
  const Shape lobe = Ellipsoid({0.16f, 0.06f, 0.34f}, 8).Moved({0, 0, 0.24f});
  const Shape calyx = (lobe.Turned({-12, 0, 0}).Ringed(5) + Ellipsoid({0.3f, 0.12f, 0.3f}, 10)).Painted(kStem, kSatin);
  const Shape stalk = Tube({{0, 0.05f, 0}, {0, 0.45f, 0.08f}, {0.08f, 0.75f, 0.32f}, {0.2f, 0.85f, 0.6f}},
                           {0.13f, 0.1f, 0.08f, 0.07f}, {.sides = 8, .steps = 4})
                          .Painted(kStem.Darker(0.1f), kSatin);
  return calyx + stalk;
}

Shape Leg() {
  // The leg hangs down from its origin, so turning the limb node swings it from the hip. The sole
  // reaches to -1.26, which with the hip at 1.3 leaves the foot just above the ground.
  const Shape leg = Capsule(kZero, {0, -0.98f, 0}, 0.13f, 8).Painted(kLimb, kSatin);
  const Shape shoe = Ellipsoid({0.22f, 0.17f, 0.36f}, 12).Moved({0, -1.08f, -0.1f}).Painted(kSneaker);
  const Shape sole = Ellipsoid({0.23f, 0.06f, 0.37f}, 12).Moved({0, -1.2f, -0.1f}).Painted(kRed, kSatin);
  return leg + shoe + sole;
}

Shape Arm() {
  return Capsule(kZero, {0.12f, -0.66f, -0.05f}, 0.1f, 8).Painted(kLimb, kSatin) +
         Ball(0.19f, 10).Moved({0.14f, -0.78f, -0.06f}).Painted(kSneaker);
}

Node& AddLimb(Node& figure, const char* name, const MeshPtr& mesh, Vec3 joint, bool mirrored) {
  Node& limb = figure.AddChild(name, {.position = joint});
  // The mirror scale sits on the model below the joint, so the joint's own angles mean the same
  // for both arms.
  AddModel(limb, "Model", mesh, {.scale = {mirrored ? -1.0f : 1.0f, 1, 1}});
  return limb;
}

Ref<Node> AddFireTrail(Node& body, art::Eater& eater) {
  Node& fire = body.AddChild("FireTrail", {.position = {0, 1.8f, 0.3f}});
  fire.Add<Trail>(
      {.style = {.seconds = 0.3f,
                 .width = 0.9f,
                 .color = {{0, kYellow.WithAlpha(0.9f)}, {0.4f, kOrange.WithAlpha(0.8f)}, {1, kRed.WithAlpha(0)}}}});
  // Hair on fire: the flame streams back off the crown as it runs.
  Node& crown = eater.Head().AddChild("Blaze", {.position = {0, 0.75f, 0.2f}});
  // The flame gets its place from the head but then belongs to the fire node, so that showing or
  // hiding this one node covers both trail and flame.
  crown.SetParent(fire);
  AddFlame(crown, {.euler = {-70, 0, 0}, .scale = 0.6f, .reach = 0.45f});
  return fire;
}

}  // namespace

void RunnerGait::Celebrate() { _celebrating = true; }

void RunnerGait::Shiver() { _shiver = 0.7f; }

void RunnerGait::OnUpdate() {
  const float seconds = Time::Delta();
  // The sideways speed below divides by this time, so a frame without any must be skipped.
  if (seconds <= 0) return;
  const ChiliRunMovement& movement = *_settings.movement;
  const float x = movement.MovingObject().LocalPosition().x;
  const float sideways = (x - _lastX) / seconds;
  _lastX = x;

  if (movement.IsRunning() && !_started) {
    _started = true;
    // The dust of the first step stays behind on the track.
    PuffSmoke(*movement.GetNode().Parent(), GetNode().Position(), kCream, {.scale = 1.2f});
  }
  _idle += seconds;
  // The stride fades between standing and running in a quarter of a second, and it scales swing,
  // hop and forward tilt together.
  _stride = MoveTowards(_stride, movement.IsRunning() ? 1.0f : 0.0f, seconds * 4);
  // At speed 10 this gives 2.2 leg cycles a second, at speed 20 it gives 3.1, so the feet keep up
  // with the ground.
  const float cadence = 1.3f + 0.09f * movement.ForwardSpeed();
  _phase = std::fmod(_phase + seconds * cadence * kTau * _stride, kTau);
  const float swing = std::sin(_phase) * 44 * _stride;
  _settings.legs[0]->SetLocalEuler({swing, 0, 0});
  _settings.legs[1]->SetLocalEuler({-swing, 0, 0});
  // Each arm swings against the leg on its own side, a little less far.
  _settings.arms[0]->SetLocalEuler({-0.9f * swing, 0, -8});
  _settings.arms[1]->SetLocalEuler({0.9f * swing, 0, 8});

  // The lean reaches its limit of 16 degrees at 10 units a second sideways. It changes by at most
  // 120 degrees a second, so a sudden drag doesn't snap the figure over.
  _lean = MoveTowards(_lean, std::clamp(sideways * 1.6f, -16.0f, 16.0f), seconds * 120);
  _shiver = std::max(0.0f, _shiver - seconds);
  // It looks the way it is being steered.
  float yaw = -0.9f * _lean;
  // The absolute sine peaks twice a cycle, one hop for each step. As the stride fades, a slow bob
  // between 0 and 0.1 takes over.
  float hop = std::abs(std::sin(_phase)) * 0.2f * _stride + 0.05f * (1 - _stride) * (1 + std::sin(_idle * 4));
  // This must come after the running pose, as it replaces the arm angles, yaw and hop set above.
  // The figure first turns round to 180 degrees in half a second, and only then starts to jump, up
  // to 0.55 high.
  if (_celebrating) {
    _celebrated += seconds;
    yaw = Lerp(yaw, 180.0f, SmoothStep(0, 0.5f, _celebrated));
    hop = _celebrated > 0.5f ? std::abs(std::sin((_celebrated - 0.5f) * 6)) * 0.55f : 0;
    const float cheer = 150 * SmoothStep(0.3f, 0.6f, _celebrated);
    _settings.arms[0]->SetLocalEuler({0, 0, -cheer});
    _settings.arms[1]->SetLocalEuler({0, 0, cheer});
  }
  // The shake starts at no more than 6 * 0.7 = 4.2 degrees and dies away with the timer, reaching
  // zero exactly when it does.
  const float shake = 6 * _shiver * std::sin(_shiver * 70);
  _settings.figure->SetLocalPosition({0, hop, 0});
  _settings.figure->SetLocalEuler({-9 * _stride, yaw, _lean + shake});
}

Runner AddRunner(Node& body, ChiliRunMovement& movement) {
  // The gait poses this node while the movement places the body above it, so neither overwrites
  // the other.
  Node& figure = body.AddChild("Figure");
  AddModel(figure, "Torso", CachedMesh(Torso));
  const EaterLook look{.skin = kRed, .iris = Color::Hex(0x3B2A1A), .build = Build::HeadOnly};
  Eater& eater = AddEater(figure, {.look = look, .mood = Mood::Eager},
                          {.position = {0, kHeadHeight, 0}, .scale = {0.86f, 1.0f, 0.86f}});
  AddModel(eater.Head(), "Stem", CachedMesh(Stem), {.position = {0, 0.9f, 0.05f}, .scale = Vec3(1.45f)});

  const MeshPtr leg = CachedMesh(Leg);
  const MeshPtr arm = CachedMesh(Arm);
  auto& gait = figure.Add<RunnerGait>({.movement = movement,
                                       .figure = figure,
                                       .legs = {AddLimb(figure, "LeftLeg", leg, kHip * Vec3(-1, 1, 1), false),
                                                AddLimb(figure, "RightLeg", leg, kHip, false)},
                                       .arms = {AddLimb(figure, "LeftArm", arm, kShoulder * Vec3(-1, 1, 1), true),
                                                AddLimb(figure, "RightArm", arm, kShoulder, false)}});

  // The trigger names must match those that the player controller sets on this animator.
  Animator& animator = AddCues(
      eater, {{"Fire", Mood::OnFire, kInfinity}, {"Cool", Mood::Chewing, 0.9f}, {"Finish", Mood::Cheering, kInfinity}});
  animator.StateEntered.Connect(gait, [&gait, &body](const std::string& state) {
    // Bursts go on the body's parent, so a sideways slide of the body doesn't drag them along.
    Node& carrier = *body.Parent();
    const Vec3 chest = body.Position() + Vec3(0, 2, 0);
    if (state == "Finish") gait.Celebrate();
    if (state == "Fire") BurstSparkles(carrier, chest, {.scale = 1.3f});
    if (state == "Cool") {
      gait.Shiver();
      PuffSmoke(carrier, chest, Color::Hex(0xCFEFFF), {.scale = 1.3f});
    }
  });
  return {.body = body, .eater = eater, .animator = animator, .fireTrail = AddFireTrail(body, eater), .gait = gait};
}

void WarmUpRunner() {
  CachedMesh(Torso);
  CachedMesh(Stem);
  CachedMesh(Leg);
  CachedMesh(Arm);
}

}  // namespace zestivo::chili_run
