/*
 * Searches the level's peppers for the one that will be closest to a point.
 */
#include "game/minigames/pick_the_papper/pick_the_pepper_level_data.h"

namespace zestivo::pick_the_papper {

const PickableObject* PickThePepperLevelData::PepperNearest(Vec3 point, float secondsAhead) const {
  const PickableObject* nearest = nullptr;
  float least = kInfinity;
  for (const Ref<PickableObject>& pepper : PickableObjects) {
    const float distance = glm::distance(pepper->PositionIn(secondsAhead), point);
    // Picked peppers are passed over. At equal distances the earlier one in the list stays.
    if (pepper->IsSelected() || distance >= least) continue;
    nearest = pepper.Get();
    least = distance;
  }
  return nearest;
}

}  // namespace zestivo::pick_the_papper
