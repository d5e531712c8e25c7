#pragma once

#include <vector>

#include "engine/ui/text_3d.h"
#include "game/minigames/pick_the_papper/pick_the_odd_object.h"
#include "game/minigames/pick_the_papper/pickable_object.h"

namespace zestivo::pick_the_papper {

/// What a layout holds.
class PickThePepperLevelData final : public Component {
 public:
  /// The pepper still on a line that will be nearest to the point after so long, or null when none is left.
  const PickableObject* PepperNearest(Vec3 point, float secondsAhead = 0) const;

  std::vector<Ref<PickableObject>> PickableObjects;
  std::vector<Ref<PickTheOddObject>> PickTheOddObjects;
  Ref<Text3D> Text;  ///< Shows the count.
};

}  // namespace zestivo::pick_the_papper
