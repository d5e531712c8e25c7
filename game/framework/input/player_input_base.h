#pragma once

#include <vector>

#include "game/framework/input/input_event_handler.h"

namespace zestivo {

/// The base of every input adapter: it decides which finger owns the input, and which handler runs.
/// Add it to a node that can be touched: one with a collider, or that of `AddTouchSurface` for the whole screen.
class PlayerInputBase : public Component {
 protected:
  // Overrides of these two must call the base.
  void OnCreate() override;
  void OnStart() override;

  virtual void ActivateController();
  virtual void DeactivateController();
  /// Set `MultiTouchSupport` and reset the adapter's own state here.
  virtual void InitOnActivate() {}

  /// The owning finger went down.
  virtual void OnObjectSelected(const PointerEvent&) {}
  virtual void OnObjectDragged(const PointerEvent&) {}
  /// The owning finger went up, and no other takes over.
  virtual void OnObjectReleased(const PointerEvent&) {}
  // Only with multi-touch:
  virtual void OnMultitouchOtherFingersDragged(const PointerEvent&) {}
  /// The owning finger went up, and the oldest of the others took over.
  virtual void OnFingerChanged(const PointerEvent& /*oldFingerData*/, int /*newFingerID*/) {}

  /// Without it, fingers that land while one is down are ignored.
  bool MultiTouchSupport = false;

 private:
  static constexpr int kNobody = -1;

  void DispatchDown(const PointerEvent& event);
  void DispatchDrag(const PointerEvent& event);
  void DispatchUp(const PointerEvent& event);

  Ref<InputEventHandler> _inputEventHandler;
  int _touchingInputID = kNobody;
  std::vector<int> _touchIDlist;
};

}  // namespace zestivo
