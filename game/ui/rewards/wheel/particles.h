#pragma once

#include "engine/scene/node.h"

namespace zestivo::wheel_of_fortune {

/// Hides its node a while after each time that it is shown.
class Particles final : public Component {
  static constexpr float kSeconds = 3.5f;

  void OnEnable() override { StartRoutine(HideLater()); }

  Routine HideLater() {
    co_await Seconds(kSeconds);
    GetNode().SetActive(false);
  }
};

}  // namespace zestivo::wheel_of_fortune
