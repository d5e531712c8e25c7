#pragma once

#include "game/framework/input/player_input_base.h"

namespace zestivo {

/// The input adapter of every game that is played by dragging a tool.
class DragToolInput final : public PlayerInputBase {
 public:
  struct Settings {
    bool multiTouchSupport = false;
  };

  explicit DragToolInput(Settings settings) : _multiTouchSupport(settings.multiTouchSupport) {}

  Signal<const PointerEvent&> OnDrag;
  Signal<> OnSelected;
  Signal<> OnReleased;

 private:
  void InitOnActivate() override { MultiTouchSupport = _multiTouchSupport; }
  void OnObjectSelected(const PointerEvent&) override { OnSelected.Raise(); }
  void OnObjectDragged(const PointerEvent& event) override { OnDrag.Raise(event); }
  void OnObjectReleased(const PointerEvent&) override { OnReleased.Raise(); }

  bool _multiTouchSupport;
};

}  // namespace zestivo
