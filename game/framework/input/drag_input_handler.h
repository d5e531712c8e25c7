#pragma once

#include "game/framework/input/player_input_base.h"

namespace zestivo {

/// Relays the drags of one finger: the one at the bottom of a stack of those that pressed.
class DragInputHandler final : public PlayerInputBase {
 public:
  /// True from the first touch on.
  bool InteractStart() const { return _interactStart; }

  Signal<const PointerEvent&> DragInput;
  Signal<> PointerDownInput;

 private:
  void InitOnActivate() override { MultiTouchSupport = true; }
  void OnObjectSelected(const PointerEvent& event) override;
  void OnObjectDragged(const PointerEvent& event) override;
  void OnObjectReleased(const PointerEvent& event) override { TakeOffStack(event.id); }

  /// What remains ends up in reverse order.
  void TakeOffStack(int id);

  std::vector<int> _pointerStack;
  bool _interactStart = false;
};

}  // namespace zestivo
