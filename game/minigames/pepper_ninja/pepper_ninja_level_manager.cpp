/*
 * Sends up one pepper at a time: each one, on leaving play, calls ActivateNextPepper after a
 * delay, until a call finds none left and sets off Finished.
 */
#include "game/minigames/pepper_ninja/pepper_ninja_level_manager.h"

#include "engine/animation/tween.h"

namespace zestivo::pepper_ninja {

void PepperNinjaLevelManager::Initialize() {
  for (const Ref<PepperNinjaPepperBehaviour>& pepper : Peppers) {
    pepper->AlreadyCut = false;
    pepper->NinjaLevelManager = this;
    pepper->OnDisabled.Connect(this, [this] { OnPepperDisabled.Raise(); });
  }
  _remainingCount = static_cast<int>(Peppers.size());
  ActivateNextPepper();
}

void PepperNinjaLevelManager::ActivateNextPepper() {
  // Checked before the next is taken, so the last pepper has left play by then: with 3 peppers the
  // count falls to 2, 1 and 0 as they go up, and the fourth call finishes. The flag keeps Finished
  // from being scheduled twice.
  if (!_isGameFinished) CheckIfFinished();
  const auto next = std::ranges::find_if(Peppers, [](const auto& pepper) { return pepper && !pepper->AlreadyCut; });
  if (next == Peppers.end()) return;
  // Kept before the erase, which makes `next` invalid.
  _previousPepper = *next;
  --_remainingCount;
  Peppers.erase(next);
  _previousPepper->ActivatePepper();
}

void PepperNinjaLevelManager::CheckIfFinished() {
  if (_remainingCount > 0) return;
  _isGameFinished = true;
  Tween::After(kFinishDelay, [level = Ref(this)] {
    if (level) level->Finished.Raise();
  });
}

void PepperNinjaLevelManager::DisablePreviousPepper() {
  if (_previousPepper && _previousPepper->IsEnabled() && _previousPepper->AlreadyCut) {
    _previousPepper->GetNode().SetActive(false);
  }
}

}  // namespace zestivo::pepper_ninja
