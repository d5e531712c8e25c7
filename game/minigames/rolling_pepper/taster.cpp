/*
 * Builds the eater in its tub, with nested nodes that keep the movements apart. The controller is
 * given the rig's target and model; under the model, a pendulum tilts ropes and tub together, and
 * inside it a swing node plays the animated acts. The mouth's trigger hangs from the model
 * directly, so neither sway nor acts shift it. Entering a state of the animator can also set the
 * eater's mood, while a lookout picks the item to watch.
 */
#include "game/minigames/rolling_pepper/taster.h"

#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "game/art/effects/bursts.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/rolling_pepper/line.h"

namespace zestivo::rolling_pepper {
namespace {

using namespace art;
using namespace line;

constexpr float kEaterScale = 0.72f;
constexpr float kTubHeight = 1.05f;
constexpr float kHeadHeight = 2.02f;  ///< Above the tub's bottom, so that the bust ends inside it.
constexpr Color kTubWood = Color::Hex(0xE0924F);
constexpr Color kHoop = Color::Hex(0x5E6A8A);

Shape Tub() {
  const Shape staves = Lathe({{0, 0.02f, 0, kTubWood},
                              {0.78f, 0, 0.05f},
                              {0.9f, kTubHeight * 0.55f},
                              {0.97f, kTubHeight, 0.04f},
                              {0.88f, kTubHeight, 0.02f},
                              {0.8f, 0.12f}},
                             28)
                           .PaintedBy(
                               [](Vec3 p) {
                                 const float angle = std::atan2(p.z, p.x);
                                 // The cosine peaks 14 times in a turn and stays above 0.85 for
                                 // about 4.5 degrees each time, which makes 14 narrow dark seams.
                                 return std::cos(angle * 14) > 0.85f ? kTubWood.Darker(0.14f) : kTubWood;
                               },
                               kSatin);
  const Shape hoop = Torus(0.86f, 0.045f, 28, 6).Painted(kHoop, kGlossy);
  // The tub widens upwards, so the upper hoop is the same ring stretched by 1.1: 0.86 becomes
  // 0.946 at a height of 0.85, where the staves reach about 0.94.
  return staves + hoop.Moved({0, 0.2f, 0}) + hoop.Scaled({1.1f, 1, 1.1f}).Moved({0, kTubHeight - 0.2f, 0});
}

/// The ropes from the tub's rim up to the trolley that runs in the rail.
Shape Hanger() {
  // Measured from the tub's bottom, where this shape has its origin. `AddTaster` works out the
  // pendulum's pivot with the same expression, so change both together.
  const float top = kRailHeight - kTubBottom - 0.25f;
  Shape hanger;
  for (const Vec3& rim : {Vec3(0.8f, kTubHeight, 0.35f), Vec3(-0.8f, kTubHeight, 0.35f), Vec3(0.35f, kTubHeight, 0.8f),
                          Vec3(-0.35f, kTubHeight, 0.8f)}) {
    hanger += Capsule(rim, {rim.x * 0.15f, top, 0.05f}, 0.035f, 6).Painted(Color::Hex(0xE8D2A0), kMatte);
  }
  hanger += Box({0.7f, 0.32f, 0.5f}, 0.1f).Painted(kRed, kGlossy).Moved({0, top + 0.1f, 0});
  const Shape wheel = Rod(0.14f, 0.08f, 0.02f, 12).Painted(kOutline, kSatin).Turned({0, 0, 90});
  hanger += wheel.Moved({0.28f, top + 0.3f, -0.15f}).Paired() + wheel.Moved({0.28f, top + 0.3f, 0.2f}).Paired();
  return hanger;
}

/// Keeps the eyes on the next item that rides towards the mouth.
class Lookout final : public Component {
 public:
  struct Settings {
    Ref<Eater> eater;
    Ref<Node> pallet;
    Ref<Node> mouth;
  };
  explicit Lookout(Settings settings) : _eater(settings.eater), _pallet(settings.pallet), _mouth(settings.mouth) {}

 private:
  // Takes the nearest active item by z among the pallet's direct children; those without a
  // `PlatformObject` are passed over.
  void OnLateUpdate() override {
    Node* next = nullptr;
    float nearest = kInfinity;
    const float mouthZ = _mouth->Position().z;
    for (int i = 0; i < _pallet->ChildCount(); ++i) {
      Node& item = _pallet->Child(i);
      if (!item.IsActive() || !item.Find<PlatformObject>()) continue;
      const float ahead = mouthZ - item.Position().z;
      // An item stays in the running until it is 0.3 past the mouth, and the smallest `ahead`
      // wins: of items at -0.4, -0.2 and 1.5, the one at -0.2 is watched.
      if (ahead > -0.3f && ahead < nearest) {
        nearest = ahead;
        next = &item;
      }
    }
    _eater->Watch(next);
  }

  Ref<Eater> _eater;
  Ref<Node> _pallet;
  Ref<Node> _mouth;
};

/// Swings the tub on its ropes as the trolley runs along the rail: it trails behind and swings back when it stops.
/// Only a little, since the mouth that eats stays under the trolley.
class Pendulum final : public Component {
 public:
  static constexpr float kDegreesPerSpeed = 2.5f;
  // Reached at a speed of 2.8, since 2.8 * 2.5 = 7.
  static constexpr float kMaxDegrees = 7;
  static constexpr float kSharpness = 7;

  struct Settings {
    Ref<Node> trolley;  ///< What runs along the rail; the pendulum hangs from it.
  };
  explicit Pendulum(Settings settings) : _trolley(settings.trolley) {}

 private:
  // Without this, the first frame would measure its speed from x = 0.
  void OnStart() override { _lastX = _trolley->Position().x; }
  void OnLateUpdate() override {
    const float seconds = Time::Delta();
    // A frame of no length would divide by zero. `_lastX` is left alone, so any distance covered
    // counts in the next frame.
    if (seconds <= 0) return;
    const float x = _trolley->Position().x;
    const float speed = (x - _lastX) / seconds;
    _lastX = x;
    // The minus sign makes the tub trail: at a speed of 2 towards +x the wanted angle is -5
    // degrees, which carries what hangs below the pivot towards -x. At a speed of 4 it is held at
    // -7.
    const float wanted = std::clamp(-speed * kDegreesPerSpeed, -kMaxDegrees, kMaxDegrees);
    _degrees = Lerp(_degrees, wanted, Damp(kSharpness, seconds));
    GetNode().SetLocalEuler({0, 0, _degrees});
  }

  Ref<Node> _trolley;
  float _lastX = 0;
  float _degrees = 0;
};

// Each clip begins and ends at rest, so loops and returns to "Idle" do not jump. Eating and puking
// fall back to idle by themselves, while the finish loops.
Animator& AddActs(Node& swing, Eater& eater) {
  auto& animator = swing.Add<Animator>();
  animator.AddState("Idle", Clip(3.2f).Looping().Euler(swing, {{0, kZero},
                                                               {0.8f, {0, 0, 2}, Ease::InOutSine},
                                                               {2.4f, {0, 0, -2}, Ease::InOutSine},
                                                               {3.2f, kZero, Ease::InOutSine}}));
  // A dip towards the pallet as the food goes in, and a squashing gulp.
  animator
      .AddState(
          "Eat",
          Clip(0.7f)
              .Position(swing, {{0, kZero}, {0.12f, {0, -0.22f, -0.1f}, Ease::OutQuad}, {0.7f, kZero, Ease::OutBack}})
              .Scale(swing, {{0, Vec3(1)},
                             {0.12f, {1.08f, 0.9f, 1.08f}, Ease::OutQuad},
                             {0.35f, {0.95f, 1.07f, 0.95f}, Ease::OutQuad},
                             {0.7f, Vec3(1), Ease::OutElastic}}))
      .Then("Idle", 0.1f);
  animator.AnyState().OnTrigger(std::string(CharController::kEat), "Eat");
  // A shudder from side to side, and a slump.
  animator
      .AddState("Puke", Clip(0.9f)
                            .Euler(swing, {{0, kZero},
                                           {0.1f, {0, 0, 10}, Ease::OutQuad},
                                           {0.22f, {0, 0, -10}, Ease::InOutSine},
                                           {0.34f, {0, 0, 7}, Ease::InOutSine},
                                           {0.48f, {0, 0, -5}, Ease::InOutSine},
                                           {0.9f, kZero, Ease::OutSine}})
                            .Position(swing, {{0, kZero}, {0.2f, {0, -0.12f, 0.1f}, Ease::OutQuad}, {0.9f, kZero}}))
      .Then("Idle", 0.1f);
  animator.AnyState().OnTrigger(std::string(CharController::kPuke), "Puke");
  constexpr float kHop = 0.5f;
  animator.AddState("Finish", Clip(2 * kHop)
                                  .Looping()
                                  .Position(swing, {{0, kZero},
                                                    {0.45f * kHop, {0, 0.3f, 0}, Ease::OutQuad},
                                                    {kHop, kZero, Ease::InQuad},
                                                    {1.45f * kHop, {0, 0.2f, 0}, Ease::OutQuad},
                                                    {2 * kHop, kZero, Ease::InQuad}})
                                  .Euler(swing, {{0, kZero},
                                                 {0.5f * kHop, {0, 0, 8}, Ease::InOutSine},
                                                 {1.5f * kHop, {0, 0, -8}, Ease::InOutSine},
                                                 {2 * kHop, kZero, Ease::InOutSine}}));
  // The template compares the entered state's name with `CharController::kFinish`, so the name
  // given here must equal that constant.
  animator.AnyState().OnTrigger(std::string(CharController::kFinish), "Finish", 0.1f);
  animator.StateEntered.Connect(eater, [&eater](const std::string& state) {
    // The chewing and the disgust outlast their clips of 0.7 s and 0.9 s a little; the cheer is
    // given no end.
    if (state == "Eat") eater.React(Mood::Chewing, 0.8f);
    if (state == "Puke") eater.React(Mood::Disgusted, 1.2f);
    if (state == "Finish") eater.React(Mood::Cheering, kInfinity);
  });
  return animator;
}

}  // namespace

Taster AddTaster(Node& level, const EaterLook& look, Node& pallet) {
  // The target and the model share a parent at the model's height and depth.
  Node& rig = level.AddChild("Character", {.position = {0, kTubBottom, kRigZ}});
  Node& target = rig.AddChild("Target");
  Node& model = rig.AddChild("Model");
  // The tub swings from the trolley, at the top of the ropes.
  const Vec3 trolley{0, kRailHeight - kTubBottom - 0.25f, 0};
  Node& pendulum = model.AddChild("Pendulum", {.position = trolley});
  pendulum.Add<Pendulum>({.trolley = model});
  // Takes back the pendulum's offset, so that its children keep the tub's bottom as their origin
  // and still turn about the trolley.
  Node& drop = pendulum.AddChild("Drop", {.position = -trolley});
  AddModel(drop, "Hanger", CachedMesh(Hanger));
  // The hanger stays outside this node, so the dips and squashes of the acts leave the ropes as
  // they are.
  Node& swing = drop.AddChild("Swing");
  AddModel(swing, "Tub", CachedMesh(Tub));
  Eater& eater = AddEater(swing, {.look = look, .mood = Mood::Eager, .chinUp = 14},
                          {.position = {0, kHeadHeight, 0.05f}, .scale = Vec3(kEaterScale)});

  Node& mouth = model.AddChild("Mouth", {.position = kMouthCenter - rig.Position()});
  mouth.Add<BoxCollider>({.size = kMouthSize, .trigger = true});
  // The offset from the trigger to the eater's mouth is taken once, in the pose at building time,
  // and does not follow the clips afterwards.
  Node& finish =
      mouth.AddChild("EatFinish", {.position = eater.Mouth().Position() - mouth.Position() + Vec3(0, 0, 0.25f)});
  auto& trigger = mouth.Add<CharacterTrigger>({.eatFinishPosition = finish});

  Animator& animator = AddActs(swing, eater);
  model.Add<Lookout>({.eater = eater, .pallet = pallet, .mouth = mouth});
  auto& controller = rig.Add<CharController>({.animator = animator,
                                              .characterModel = model,
                                              .characterTargetWithoutLerp = target,
                                              .characterTrigger = trigger,
                                              .xClampMin = -kReach,
                                              .xClampMax = kReach});
  return {.controller = controller, .eater = eater};
}

// Must name the same functions as `AddTaster`, or the meshes made here are not the ones it asks
// for.
void MakeTasterMeshes() {
  CachedMesh(Tub);
  CachedMesh(Hanger);
}

}  // namespace zestivo::rolling_pepper
