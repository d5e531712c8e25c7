/*
 * Hands the sorted objects over to the closing animation, then triggers both animators. Places and
 * carriers are matched by index, so both lists must have the same order.
 */
#include "game/minigames/sort_peppers/finish_animation_organizer.h"

#include "game/minigames/shared/pick_and_place/object_to_sort.h"

namespace zestivo::sort_peppers {

void FinishAnimationOrganizer::OrganizeAndAnimate() {
  for (int index = 0; index < std::ssize(ObjectPlaceTriggersInOrder); ++index) OrganizeObject(index);
  _settings.finishCharacterAnimator->SetTrigger("Finish");
  _settings.objectMoverAnimator->SetTrigger("Finish");
}

void FinishAnimationOrganizer::OrganizeObject(int index) {
  pick_and_place::ObjectToSort* occupant = ObjectPlaceTriggersInOrder.at(index)->Occupant.Get();
  if (!occupant) return;
  // A tween still running would pull against the carrier.
  Tween::CancelAll(occupant->GetNode());
  // Keeping the world place avoids a visible jump.
  occupant->GetNode().SetParent(*_settings.animationParentTransformsInOrder.at(index), Keep::WorldPlace);
}

}  // namespace zestivo::sort_peppers
