#pragma once

#include <vector>

#include "game/minigames/pull_the_pin_peppers/bales/money_bale.h"

namespace zestivo::pull_the_pin_peppers::bales {

/// On the root of a level.
class PinMiniGameLevelData final : public Component {
 public:
  std::vector<Ref<MoneyBale>> MoneyBaleList;  ///< Every one must arrive.
};

}  // namespace zestivo::pull_the_pin_peppers::bales
