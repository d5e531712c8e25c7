#pragma once

#include "game/framework/input/player_input_base.h"

namespace zestivo::blend_game {

/// The full-screen touch target: a finger held anywhere blends, and lifting the last one stops.
class Interactable final : public PlayerInputBase {
 private:
  void InitOnActivate() override { MultiTouchSupport = true; }
  void OnObjectSelected(const PointerEvent& event) override;
  void OnObjectReleased(const PointerEvent& event) override;
};

}  // namespace zestivo::blend_game
