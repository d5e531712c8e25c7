#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// Fades its node and everything below it, and decides how they take touches. Faders inside one another multiply.
class Fader final : public Component {
 public:
  struct Settings {
    float opacity = 1;
    bool interactable = true;
    bool blocksTouches = true;
  };

  explicit Fader(Settings settings)
      : Opacity(settings.opacity), Interactable(settings.interactable), BlocksTouches(settings.blocksTouches) {}

  /// False when a fader on or above the node has switched its controls off.
  static bool AllowsInteraction(const Node& node);

  float Opacity;       ///< Has no effect on touches.
  bool Interactable;   ///< When false, buttons and sliders still stop touches but ignore them.
  bool BlocksTouches;  ///< When false, touches pass through to whatever is behind.
};

}  // namespace zestivo
