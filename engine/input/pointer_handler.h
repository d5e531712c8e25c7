#pragma once

#include "engine/input/pointer_event.h"

namespace zestivo {

/// Mix into a component to receive touches. They go to the enabled handlers of the nearest node, at or above the one
/// that was hit, that has any.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// At most once a frame for each finger, and only when it moved. Drag and release go to whoever got the press, even
  /// if that has since been disabled or covered.
  virtual void OnPointerDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After the release, when the finger was lifted over the node it pressed.
  virtual void OnPointerClick(const PointerEvent&) {}
  /// A finger that is down came over the node: by pressing it (before `OnPointerDown`), or by sliding on to it.
  virtual void OnPointerEnter(const PointerEvent&) {}
  /// The finger slid off the node, or was lifted (after `OnPointerUp` and `OnPointerClick`).
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

}  // namespace zestivo
