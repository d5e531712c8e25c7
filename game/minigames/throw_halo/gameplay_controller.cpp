/*
 * Switches the player's control and the flying object between the phases of a throw. OnThrowBegan
 * takes control away, and neither ending gives it back, so InitiateNextThrow has to follow before
 * the player can throw again.
 */
#include "game/minigames/throw_halo/gameplay_controller.h"

#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/throw_halo/throw_halo_controller.h"
#include "game/minigames/throw_halo/throwed_halo_behaviour.h"

namespace zestivo::throw_halo {

void GameplayController::OnThrowBegan() {
  ThrowHaloController::Instance->Control_DeActivate();
  ParabolaThrowedObject->SetActive(true);
  // The same object serves each throw, so the mark of the last one must go.
  ParabolaThrowedObject->Get<ThrowedHaloBehaviour>().IsTriggered = false;
  ThrowHaloController::Instance->WaitingPepper().SetActive(false);
}

void GameplayController::OnThrowEnd_Success() {
  VibrationManager::Vibrate(HapticKind::Success);
  ParabolaThrowedObject->SetActive(false);
  _character->GoToPosition(ThrowHaloController::Instance->ThrowCounter);
}

void GameplayController::OnThrowEnd_Fail() {
  PoofEffect(ParabolaThrowedObject->Position());
  VibrationManager::Vibrate(HapticKind::Failure);
  ParabolaThrowedObject->SetActive(false);
}

void GameplayController::InitiateNextThrow() { ThrowHaloController::Instance->Control_Activate(); }

}  // namespace zestivo::throw_halo
