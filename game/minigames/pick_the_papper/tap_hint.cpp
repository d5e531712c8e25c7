/*
 * Guides the player with a hand that follows one pepper at a time, until a pepper is picked or
 * none is left.
 */
#include "game/minigames/pick_the_papper/tap_hint.h"

#include "game/framework/interface/tutorial_manager.h"

namespace zestivo::pick_the_papper {
namespace {

constexpr float kFirstDelay = 0.4f;
constexpr float kFollowSeconds = 1.2f;

}  // namespace

void TapHint::Begin(PickThePepperLevelData& level) {
  for (const Ref<PickableObject>& pepper : level.PickableObjects) pepper->Picked.Connect(this, &TapHint::End);
  StartRoutine(PointAtPeppers(level));
}

Routine TapHint::PointAtPeppers(Ref<PickThePepperLevelData> level) {
  co_await Seconds(kFirstDelay);
  // The same time is used for the forecast and the hand's move, so both reach the spot together.
  // The choice is made afresh every round.
  while (const PickableObject* pepper = level->PepperNearest(_settings.middle->Position(), kFollowSeconds)) {
    const Vec3 from = pepper->GetNode().Position();
    const Vec3 to = pepper->PositionIn(kFollowSeconds);
    TutorialManager::ShowHand({_settings.camera, HandActionTypes::Click, from, to, LoopTypes::None, kFollowSeconds});
    co_await Seconds(kFollowSeconds);
  }
}

void TapHint::End() {
  // Stopped before hiding, or the next round would bring the hand back.
  StopAllRoutines();
  TutorialManager::HideHand();
}

}  // namespace zestivo::pick_the_papper
