/*
 * Turns the callbacks of PointerHandler into signals, passing each event on unchanged, so that
 * ThrowHaloController can connect and disconnect the aiming while this component stays where it
 * is.
 */
#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace zestivo::throw_halo {

/// Passes on the touches of every finger.
class ThrowHaloInputHandler final : public Component, public PointerHandler {
 public:
  Signal<const PointerEvent&> PointerDown;
  Signal<const PointerEvent&> PointerUp;
  Signal<const PointerEvent&> Drag;

 private:
  void OnPointerDown(const PointerEvent& event) override { PointerDown.Raise(event); }
  void OnPointerUp(const PointerEvent& event) override { PointerUp.Raise(event); }
  void OnPointerDrag(const PointerEvent& event) override { Drag.Raise(event); }
};

}  // namespace zestivo::throw_halo
