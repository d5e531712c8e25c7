/*
 * Sets up the shared drag-tool manager for this game, passing on the camera and the canvas with a
 * fixed score of 150 and a delay of 1.25.
 */
#pragma once

#include "game/minigames/shared/drag_tool/drag_tool_minigame_manager.h"

namespace zestivo::microscope_search {

class MicroscopeSearchMinigameManager final : public DragToolMinigameManager<MicroscopeSearchMinigameManager> {
 public:
  struct Settings {
    Ref<Camera> camera;
    Ref<Canvas> canvas;
  };

  explicit MicroscopeSearchMinigameManager(const Settings& settings)
      : DragToolMinigameManager(settings.camera, settings.canvas, {.score = 150, .delay = 1.25f}) {}
};

}  // namespace zestivo::microscope_search
