/*
 * Judges a throw at the first contact: mouth or anything else. The score is changed before
 * ConditionControl on a hit, because that reads the number of hits.
 */
#include "game/minigames/throw_halo/throwed_halo_behaviour.h"

#include "engine/physics/collider.h"
#include "game/minigames/throw_halo/throw_halo_controller.h"

namespace zestivo::throw_halo {

void ThrowedHaloBehaviour::OnTriggerEnter(Collider& other) {
  // Stays true after the contact, so it must be cleared before the next throw, or that throw would
  // never be judged.
  if (std::exchange(IsTriggered, true)) return;
  ThrowHaloController& controller = *ThrowHaloController::Instance;
  Node& struck = other.GetNode();
  GetNode().SetActive(false);

  if (auto* mouth = struck.Find<MouthScript>()) {
    controller.GetScore();
    controller.GamePlay->OnThrowEnd_Success();
    mouth->PlayEatAnim();
    Eaten.Raise();
    controller.ConditionControl();
    return;
  }

  if (auto* head = struck.Find<HeadScript>()) head->PlayAngerAnim();
  controller.GamePlay->OnThrowEnd_Fail();
  Missed.Raise(struck);
  controller.ConditionControl();
  if (!controller.isGameOver) controller.LoseScore();
}

}  // namespace zestivo::throw_halo
