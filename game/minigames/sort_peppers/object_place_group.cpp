#include "game/minigames/sort_peppers/object_place_group.h"

#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/shared/pick_and_place/object_to_sort.h"
#include "game/minigames/sort_peppers/puzzle_vegie_sort_controller.h"

namespace zestivo::sort_peppers {

bool ObjectPlaceGroup::Holds(const ObjectPlace& place) const {
  return std::ranges::any_of(ObjectPlaceTriggers,
                             [&place](const Ref<ObjectPlace>& own) { return own.Get() == &place; });
}

bool ObjectPlaceGroup::ControlGroup() const {
  const PuzzleVegieSortController& controller = *PuzzleVegieSortController::Instance;
  int empty = 0;
  int kind = 0;
  bool mixed = false;
  for (const Ref<ObjectPlace>& place : ObjectPlaceTriggers) {
    const pick_and_place::ObjectToSort* occupant = place->Occupant.Get();
    if (!occupant) {
      ++empty;
    } else if (kind == 0) {
      kind = occupant->Kind();
    } else if (occupant->Kind() != kind) {
      mixed = true;
    }
  }
  const bool complete = !mixed && (empty == 0 || empty == std::ssize(ObjectPlaceTriggers));
  const ObjectPlace* last = controller.LastSelectedObjectPlace.Get();
  if (complete && empty == 0 && last && Holds(*last)) {
    for (const Ref<ObjectPlace>& place : ObjectPlaceTriggers) {
      if (Animator* feedback = place->Feedback()) feedback->SetTrigger("Place");
    }
    VibrationManager::Vibrate(HapticKind::Success);
    PuzzleVegieSortController::Instance->GroupFilled.Raise(*this);
  }
  return complete;
}

}  // namespace zestivo::sort_peppers
