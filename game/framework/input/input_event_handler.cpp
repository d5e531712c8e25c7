#include "game/framework/input/input_event_handler.h"

namespace zestivo {

void InputEventHandler::OnPointerDown(const PointerEvent& event) {
  PointerDowned.Raise(event);
  PointerDownStatic.Raise(event);
}

// The engine sends drag and release to whoever got the press, enabled or not.

void InputEventHandler::OnPointerDrag(const PointerEvent& event) {
  if (IsEnabled()) PointerDragged.Raise(event);
}

void InputEventHandler::OnPointerUp(const PointerEvent& event) {
  if (!IsEnabled()) return;
  PointerUpped.Raise(event);
  PointerUpStatic.Raise(event);
}

}  // namespace zestivo
