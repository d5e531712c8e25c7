#include "game/minigames/pepper_ninja/pepper_ninja_pepper_behaviour.h"

#include "engine/animation/tween.h"
#include "game/minigames/pepper_ninja/pepper_ninja_level_manager.h"

namespace zestivo::pepper_ninja {

void PepperNinjaPepperBehaviour::ActivatePepper() {
  GetNode().SetActive(true);
  _animator->SetBool(kPlay, true);
  _animator->SetFloat(kSpeed, 1);
}

void PepperNinjaPepperBehaviour::SlowDown() { _animator->SetFloat(kSpeed, _reverse ? -0.5f : 0.5f); }

void PepperNinjaPepperBehaviour::SpeedUp() { _animator->SetFloat(kSpeed, _reverse ? -1 : 1); }

void PepperNinjaPepperBehaviour::Reverse() {
  _reverse = true;
  _animator->SetFloat(kSpeed, -1);
}

void PepperNinjaPepperBehaviour::Straight() {
  _reverse = false;
  _animator->SetFloat(kSpeed, 1);
}

void PepperNinjaPepperBehaviour::OnDeactivated() {
  OnDisabled.Raise();
  // Not tied to the pepper, which is inactive for good, but to nothing: the level may be gone by then.
  Tween::After(kNextPepperDelay, [level = NinjaLevelManager] {
    if (level) level->ActivateNextPepper();
  });
}

}  // namespace zestivo::pepper_ninja
