#pragma once

#include "game/minigames/pick_the_papper/conveyor_item.h"

namespace zestivo::pick_the_papper {

/// What the head does not want. Picking it neither counts nor costs anything.
class PickTheOddObject final : public ConveyorItem {
 public:
  PickTheOddObject() : ConveyorItem(HapticKind::Warning) {}
};

}  // namespace zestivo::pick_the_papper
