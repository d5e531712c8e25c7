#pragma once

#include "game/minigames/shared/drag_tool/drag_tool_input.h"
#include "game/minigames/shared/drag_tool/drag_tool_minigame_manager.h"

namespace zestivo::cotton_pepper {

using CottonPepperInputManager = DragToolInput;

/// The scenario ends the game once the candy is done.
class CottonPepperMinigameManager final : public DragToolMinigameManager<CottonPepperMinigameManager> {
 public:
  struct Settings {
    Ref<Camera> camera;
    Ref<Canvas> canvas;
  };

  explicit CottonPepperMinigameManager(const Settings& settings)
      : DragToolMinigameManager(settings.camera, settings.canvas, {.score = 200, .delay = 2}) {}
};

}  // namespace zestivo::cotton_pepper
