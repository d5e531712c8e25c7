#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/input/pointer_event.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace zestivo {

/// Takes a finger that presses its node or slides on to it, and follows that finger until it is lifted, wherever it
/// goes. A finger snaps to only one of these. Positions are screen points with z = 0.
class SnappedInputManager final : public Component, public PointerHandler {
 public:
  Signal<const PointerEvent&> ObjectSelected;
  Signal<const PointerEvent&> PointerDrag;
  Signal<Vec3> PointerExit;
  Signal<Vec3> SnapAndDrag;  ///< Every frame while the finger is followed.
  Signal<Vec3> ObjectReleased;

  bool ThisSnaps = false;
  /// The fingers that are taken.
  static inline std::vector<int> TouchIdList;

 private:
  void OnPointerDown(const PointerEvent& event) override { Snap(event); }
  void OnPointerEnter(const PointerEvent& event) override { Snap(event); }
  void OnPointerDrag(const PointerEvent& event) override { PointerDrag.Raise(event); }
  void OnPointerUp(const PointerEvent& event) override { OnPointerExit(event); }
  void OnPointerExit(const PointerEvent& event) override { PointerExit.Raise(Vec3(event.position, 0)); }
  void OnUpdate() override;

  void Snap(const PointerEvent& event);

  int _pointerId = 0;
  Vec3 _lastTouchPosition;
};

}  // namespace zestivo
