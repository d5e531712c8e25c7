/*
 * Fits this game into the shared drag-tool flow, giving the base its camera, canvas, score and
 * delay, and adding one end step of its own.
 */
#pragma once

#include "game/minigames/shared/drag_tool/drag_tool_input.h"
#include "game/minigames/shared/drag_tool/drag_tool_minigame_manager.h"

namespace zestivo::magic_pepper {

using MagicPepperInputManager = DragToolInput;

class MagicPepperMinigameManager final : public DragToolMinigameManager<MagicPepperMinigameManager> {
 public:
  struct Settings {
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    Ref<Node> finishParticle;  ///< Shown at the end.
  };

  explicit MagicPepperMinigameManager(const Settings& settings)
      : DragToolMinigameManager(settings.camera, settings.canvas, {.score = 150, .delay = 0.5f}),
        _finishParticle(settings.finishParticle) {}

 private:
  // The node has to be inactive until this runs, or there is nothing left to reveal.
  void RunEndSteps() override { _finishParticle->SetActive(true); }

  Ref<Node> _finishParticle;
};

}  // namespace zestivo::magic_pepper
