/*
 * Drives the challenger's mood and the food's look from the level's state, without touching the
 * rules. Each frame it finds the held item, raises its model, points the eater's gaze at it and
 * picks a mood; bites arrive separately through OnEaten and set off the bursts.
 */
#include "game/minigames/peppermeter/taster.h"

#include "engine/core/time.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/motions.h"
#include "game/art/palette.h"

namespace zestivo::peppermeter {
namespace {

constexpr float kLift = 0.9f;
constexpr float kLiftRate = 18;

}  // namespace

void Taster::OnCreate() {
  for (const Ref<PeppermeterEatableObject>& eatable : _level->Eatables()) {
    eatable->OnEaten.Connect(this, &Taster::OnBite);
    eatable->Grabbed.Connect(
        this, [this, &node = eatable->GetNode()] { art::Squash(*node.Children().front(), 0.3f, 0.35f); });
  }
  _level->OnFinished.Connect(this, [this] { _cheering = true; });
}

void Taster::OnUpdate() {
  const PeppermeterEatableObject* held = nullptr;
  // Exponential easing keeps the speed independent of the frame rate: at 1/60 s it is 1 - e^-0.3,
  // about 0.26 of the remaining way.
  const float ease = 1 - std::exp(-kLiftRate * Time::Delta());
  for (const Ref<PeppermeterEatableObject>& eatable : _level->Eatables()) {
    if (!eatable || !eatable->GetNode().IsActiveInScene()) continue;
    if (eatable->IsMoving()) held = &*eatable;
    // What the finger holds rides above the rest; the model rises, and the rules' node stays in its plane.
    Node& model = *eatable->GetNode().Children().front();
    const float lift = eatable->IsMoving() ? kLift : 0;
    // Overwrites x and z with 0, so the model, the node's first child, can't carry a sideways
    // offset of its own.
    model.SetLocalPosition({0, Lerp(model.LocalPosition().y, lift, ease), 0});
  }
  _eater->Watch(held ? Ref<Node>(held->GetNode()) : nullptr);
  const bool hot = _gauge && _gauge->FillAmount() >= kOnFire;
  using enum art::Mood;
  // The order ranks the moods: cheering beats everything, and held poop disgusts even when the
  // gauge is hot.
  if (_cheering) {
    _eater->SetMood(Cheering);
  } else if (held) {
    _eater->SetMood(IsPepper(held->ConsumableType) ? (hot ? OnFire : Eager) : Disgusted);
  } else {
    _eater->SetMood(hot ? OnFire : Idle);
  }
}

void Taster::OnBite(ConsumableType type) {
  Node& mouth = _eater->Mouth();
  const Vec3 at = mouth.Position();
  // The bursts get the level's node, not the eaten one, which is switched off right after this
  // signal.
  Node& level = _level->GetNode();
  const art::BurstOptions options{.scale = 1.3f, .direction = glm::normalize(Vec3(0, 1, -1))};
  switch (type) {
    case ConsumableType::HotPepper:
      art::SplashJuice(level, at, art::kRed, options);
      art::PuffSmoke(level, at + Vec3(0, 0.6f, 0), art::kOrange, options);
      break;
    case ConsumableType::NormalPepper:
      art::SplashJuice(level, at, art::kGreen, options);
      art::ScatterSeeds(level, at, options);
      break;
    case ConsumableType::Poop:
      art::PuffSmoke(level, at, Color::Hex(0x9BC25A), options);
      break;
  }
  art::Squash(_eater->Head(), 0.18f, 0.4f);
}

}  // namespace zestivo::peppermeter
