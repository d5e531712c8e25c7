#pragma once

#include <vector>

#include "engine/core/time.h"
#include "game/minigames/hot_wings/chicken_wing_behaviour.h"

namespace zestivo::hot_wings {

/// Keeps the wings hopping in the bowl for as long as it is enabled.
class ChickenWingsManager final : public Component {
 public:
  static constexpr float kPeriod = 0.35f;

  std::vector<Ref<ChickenWingBehaviour>> ChickenWings;

 private:
  void OnUpdate() override {
    _time += Time::Delta();
    if (_time < kPeriod) return;
    _time = 0;
    for (const auto& wing : ChickenWings) wing->AddForceToUpper();
  }

  float _time = 0;
};

}  // namespace zestivo::hot_wings
