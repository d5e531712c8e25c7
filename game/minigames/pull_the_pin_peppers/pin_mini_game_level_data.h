#pragma once

#include <vector>

#include "game/minigames/pull_the_pin_peppers/money_bale.h"

namespace zestivo::pull_the_pin_peppers {

/// On the root of a level.
class PinMiniGameLevelData final : public Component {
 public:
  std::vector<Ref<MoneyBale>> PepperList;  ///< These must arrive.
  std::vector<Ref<MoneyBale>> OtherObjectsList;
};

}  // namespace zestivo::pull_the_pin_peppers
