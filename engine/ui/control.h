#pragma once

#include <optional>

#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace zestivo {

/// What buttons and sliders share. A control makes its node's widget touchable; touches on touchable widgets below it
/// reach it too.
class Control : public Component, public PointerHandler {
 public:
  /// Live, interactable, and under no fader that forbids it.
  bool AcceptsInput() const;
  /// A screen point at which a finger would reach this control right now: nothing if it is off, hidden or covered.
  std::optional<Vec2> PressPoint() const;

  /// When false it still stops touches, but ignores them.
  bool Interactable;

 protected:
  explicit Control(bool interactable) : Interactable(interactable) {}

  void OnCreate() override;
};

}  // namespace zestivo
