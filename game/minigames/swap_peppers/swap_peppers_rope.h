#pragma once

#include "engine/scene/component.h"
#include "game/minigames/swap_peppers/board.h"

namespace zestivo::swap_peppers {

/// Its slots are its children, and each holds one pepper.
class SwapPeppersRope final : public Component {
 public:
  explicit SwapPeppersRope(Colors color) : _color(color) {}

  Colors Color() const { return _color; }

 private:
  Colors _color;
};

}  // namespace zestivo::swap_peppers
