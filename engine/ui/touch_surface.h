#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer_handler.h"
#include "engine/ui/widget.h"

namespace zestivo {

/// An invisible area that reports touches as signals: its node's widget, or on a node in the world its colliders.
/// While it is disabled, touches pass through the widget; a finger that was already down still drags and releases.
class TouchSurface final : public Component, public PointerHandler {
 public:
  /// Above the cameras and below ordinary canvases.
  static constexpr int kOrder = 5;

  Signal<const PointerEvent&> Pressed;
  Signal<const PointerEvent&> Dragged;
  Signal<const PointerEvent&> Released;
  /// After `Released`, when the finger was lifted on the surface.
  Signal<const PointerEvent&> Clicked;

 private:
  void OnEnable() override { SetTouchable(true); }
  void OnDisable() override { SetTouchable(false); }
  void OnPointerDown(const PointerEvent& event) override { Pressed.Raise(event); }
  void OnPointerDrag(const PointerEvent& event) override { Dragged.Raise(event); }
  void OnPointerUp(const PointerEvent& event) override { Released.Raise(event); }
  void OnPointerClick(const PointerEvent& event) override { Clicked.Raise(event); }

  void SetTouchable(bool touchable);
};

/// Under a parent that is on no canvas, the surface gets a canvas of its own at `TouchSurface::kOrder`.
TouchSurface& AddTouchSurface(Node& parent, std::string name = "TouchSurface",
                              const Placement& placement = {.anchor = Anchor::kFill});

}  // namespace zestivo
