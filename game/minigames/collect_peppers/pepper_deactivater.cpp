/*
 * Answers a pepper's entry into the trigger: the current eater chews, and the pepper is drawn to
 * the target for a tenth of a second, then switched off on arrival.
 */
#include "game/minigames/collect_peppers/pepper_deactivater.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "game/minigames/collect_peppers/collectibles.h"

namespace zestivo::collect_peppers {

void PepperDeactivater::OnTriggerEnter(Collider& other) {
  constexpr float kSwallowSeconds = 0.1f;
  Node& pepper = other.GetNode();
  if (!pepper.Find<Collectibles>()) return;
  CurrentAnimator().SetTrigger(kEatTrigger);
  Tween::Move(pepper, *_target, kSwallowSeconds).OnComplete([&pepper] { pepper.SetActive(false); });
  Swallowing.Raise(pepper);
}

}  // namespace zestivo::collect_peppers
