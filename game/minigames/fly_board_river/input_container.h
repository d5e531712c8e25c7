#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace zestivo::fly_board_river {

/// The ride's touch surface. Its two events are shared by every instance, as there is only ever one ride.
class InputContainer final : public Component, public PointerHandler {
 public:
  static inline Signal<const PointerEvent&> OnDragInput;
  static inline Signal<> OnClickInput;

 private:
  void OnPointerDrag(const PointerEvent& event) override { OnDragInput.Raise(event); }
  void OnPointerDown(const PointerEvent& /*event*/) override { OnClickInput.Raise(); }
};

}  // namespace zestivo::fly_board_river
