/*
 * Turns the state of the level into acting: signals trigger short reactions, while each update
 * sets the gaze and the lasting mood. `_isFull` ends the interest in peppers.
 */
#include "game/minigames/pick_the_papper/guest.h"

#include "game/art/effects/bursts.h"
#include "game/art/effects/motions.h"

namespace zestivo::pick_the_papper {
namespace {

using art::Mood;

/// How near a pepper must come to make the mouth water.
constexpr float kTemptingDistance = 5.5f;
constexpr int kPeppersToCatchFire = 3;

}  // namespace

// Must run before the first update, which reads `_level`, and after the belts have filled
// `PickableObjects`, as only the peppers listed by then are connected.
void Guest::SitDownTo(PickThePepperLevelData& level) {
  _level = level;
  for (const Ref<PickableObject>& pepper : level.PickableObjects) pepper->Arrived.Connect(this, &Guest::Chew);
  _head->Counted.Connect(this, &Guest::Digest);
  art::PopIn(_eater->GetNode());
}

void Guest::OnUpdate() {
  const Vec3 lips = _head->AnimationStartPoint().Position();
  const PickableObject* pepper = _isFull ? nullptr : _level->PepperNearest(lips);
  const bool isTempted = pepper && glm::distance(pepper->GetNode().Position(), lips) < kTemptingDistance;
  _eater->Watch(pepper ? &pepper->GetNode() : nullptr);
  _eater->SetMood(_isFull ? Mood::Cheering : isTempted ? Mood::Eager : Mood::Idle);
}

void Guest::Chew() {
  if (!_isFull) _eater->React(Mood::Chewing, 0.7f);
}

void Guest::Digest(int count) {
  Node& sign = *_level->Text->GetNode().Parent();
  art::Squash(sign, -0.3f);
  art::SplashJuice(GetNode(), _head->Juice->Position(), art::kRed, {.scale = 0.7f});
  _isFull = count >= PickTheOddShredderBehaviour::kGoal;
  // The goal is tested first, so cheering wins even if the final count is a multiple of three.
  // Before that, he catches fire at 3, 6 and so on.
  if (_isFull) {
    art::BurstSparkles(GetNode(), _head->Juice->Position(), {.scale = 1.5f});
    _eater->React(Mood::Cheering, 1);
  } else if (count % kPeppersToCatchFire == 0) {
    _eater->React(Mood::OnFire, 0.9f);
  }
}

}  // namespace zestivo::pick_the_papper
