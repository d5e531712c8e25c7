#pragma once

#include "engine/animation/tween.h"
#include "engine/core/signal.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace zestivo::microscope_search {

/// A big push button that works once. It goes on a node with a collider; its cap sinks when pressed and rises again
/// when let go.
class RedButton final : public Component, public PointerHandler {
 public:
  static constexpr float kSunk = -3;
  static constexpr float kPressSeconds = 0.15f;
  static constexpr float kReleaseSeconds = 0.1f;

  explicit RedButton(Node& cap) : _redButton(cap) {}

  /// When the cap is all the way down, the first time.
  Signal<> OnPressed;

 private:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void Rise();

  Ref<Node> _redButton;
  Tween _press;
  bool _pressed = false;
  bool _riseAfterPress = false;
};

}  // namespace zestivo::microscope_search
