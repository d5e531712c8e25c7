#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace zestivo {

class RewardedWheel final : public Component {
 public:
  /// At the start of each rewarded spin, before the wheel reads the saved count of spins.
  static inline Signal<> OnRewardedWheelSpinned;
};

}  // namespace zestivo
