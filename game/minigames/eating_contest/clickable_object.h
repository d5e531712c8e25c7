#pragma once

#include "engine/core/signal.h"
#include "game/framework/input/player_input_base.h"

namespace zestivo::eating_contest {

/// A button that answers the moment a finger lands on it. Put it on a touchable widget or a node with a collider.
class ClickableObject final : public PlayerInputBase {
 public:
  Signal<> OnSelected;

 private:
  void OnObjectSelected(const PointerEvent&) override { OnSelected.Raise(); }
};

}  // namespace zestivo::eating_contest
