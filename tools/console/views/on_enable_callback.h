#pragma once

#include <functional>
#include <utility>

#include "engine/scene/component.h"

namespace zestivo::console {

/// Runs a stored action each time its node becomes active, or the component enabled.
class OnEnableCallback final : public Component {
 public:
  void SetCallback(std::function<void()> onEnable) { _onEnable = std::move(onEnable); }

 private:
  void OnEnable() override {
    if (_onEnable) _onEnable();
  }

  std::function<void()> _onEnable;
};

}  // namespace zestivo::console
