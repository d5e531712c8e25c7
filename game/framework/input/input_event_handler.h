#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer_event.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace zestivo {

/// Relays the touches on its node as signals. While it is disabled it relays nothing.
class InputEventHandler : public Component, public PointerHandler {
 public:
  Signal<const PointerEvent&> PointerDowned;
  Signal<const PointerEvent&> PointerDragged;
  Signal<const PointerEvent&> PointerUpped;
  /// Raised by every relay, after its own signal.
  static inline Signal<const PointerEvent&> PointerDownStatic;
  static inline Signal<const PointerEvent&> PointerUpStatic;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
};

class ExtendedInputEventHandler final : public InputEventHandler {
 public:
  Signal<const PointerEvent&> PointerEntered;
  Signal<const PointerEvent&> PointerExited;

  void OnPointerEnter(const PointerEvent& event) override { PointerEntered.Raise(event); }
  void OnPointerExit(const PointerEvent& event) override { PointerExited.Raise(event); }
};

}  // namespace zestivo
