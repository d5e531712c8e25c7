#pragma once

#include "game/minigames/shared/drag_tool/drag_tool.h"

namespace zestivo {

/// Slides flat under a microscope, in its parent's space, without pulse or tilt.
class InjectorController final : public DragTool {
 public:
  using Settings = DragToolRig;

  explicit InjectorController(Settings rig) : DragTool(rig, {.right = kBack, .up = kRight, .inLocalSpace = true}) {}
};

}  // namespace zestivo
