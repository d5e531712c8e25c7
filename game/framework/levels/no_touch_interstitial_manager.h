#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

namespace zestivo {

/// Lets the kit show an ad to an idle player from each level's start to its end, once the player has consented.
class NoTouchInterstitialManager final : public Component {
 public:
  /// The two switches of the kit's controller.
  struct Settings {
    Delegate<> enable;
    Delegate<> disable;
  };

  explicit NoTouchInterstitialManager(Settings settings) : _controller(std::move(settings)) {}

  /// By its remote key.
  static bool IsSwitchedOn();
  void Initialize();
  void RCCallback();

  static inline Ref<NoTouchInterstitialManager> Instance;

 private:
  void OnCreate() override { Instance = this; }

  Settings _controller;
};

}  // namespace zestivo
