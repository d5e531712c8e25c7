/*
 * Carries out the closing steps of the game: it stops the pouring and the motion in the bowl, and
 * then shows the finish effect.
 */
#pragma once

#include "game/minigames/hot_wings/chicken_wings_manager.h"
#include "game/minigames/hot_wings/hot_sauce_controller.h"
#include "game/minigames/shared/drag_tool/drag_tool_minigame_manager.h"

namespace zestivo::hot_wings {

class HotWingsMinigameManager final : public DragToolMinigameManager<HotWingsMinigameManager> {
 public:
  struct Settings {
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    Ref<HotSauceController> controller;
    Ref<ChickenWingsManager> chickenWingsManager;
    Ref<Node> finishParticle;
    Ref<Animator> bowlAnimator;
  };

  explicit HotWingsMinigameManager(const Settings& settings)
      : DragToolMinigameManager(settings.camera, settings.canvas, {.score = 150, .delay = 1}), _settings(settings) {}

 private:
  void RunEndSteps() override {
    // Comes first, as it cuts the bottle off from the touch input and sets its sauce rate to 0
    // before it shrinks away.
    _settings.controller->Dispose();
    Tween::Scale(_settings.controller->GetNode(), 0, 0.5f).Eased(Ease::InBack);
    _settings.bowlAnimator->SetEnabled(false);
    // Stops only the pushes; wings already in the air still fall.
    _settings.chickenWingsManager->SetEnabled(false);
    _settings.finishParticle->SetActive(true);
  }

  Settings _settings;
};

}  // namespace zestivo::hot_wings
