#pragma once

#include "engine/scene/component.h"

namespace zestivo {

namespace sdk {
class NoTouchInterstitialController;
}

/// Lets the kit show an ad to an idle player from each level's start to its end, once the player has consented.
class NoTouchInterstitialManager final : public Component {
 public:
  struct Settings {
    Ref<sdk::NoTouchInterstitialController> controller;
  };

  explicit NoTouchInterstitialManager(Settings settings) : _controller(settings.controller) {}

  /// By its remote key.
  static bool IsSwitchedOn();
  void Initialize();
  void RCCallback();

  static inline Ref<NoTouchInterstitialManager> Instance;

 private:
  void OnCreate() override { Instance = this; }

  Ref<sdk::NoTouchInterstitialController> _controller;
};

}  // namespace zestivo
