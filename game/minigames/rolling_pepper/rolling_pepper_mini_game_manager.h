/*
 * Bridges the framework's activation hooks and the level controller. The index that arrives before
 * activation is kept for `Init` afterwards; from then until deactivation, the controller's two
 * signals are turned into score and a finished game.
 */
#pragma once

#include "game/framework/hosting/mini_game_manager.h"
#include "game/minigames/rolling_pepper/rolling_pepper_controller.h"

namespace zestivo::rolling_pepper {

/// Keeps the level index, starts the controller once the game is activated, and pays and finishes for it.
class RollingPepperMiniGameManager final : public MiniGameManager {
 public:
  struct Settings {
    Ref<RollingPepperController> controller;
  };

  // The base class is constructed before `_controller`, so the camera and canvas are read through
  // `settings`, whose controller must already be set.
  explicit RollingPepperMiniGameManager(Settings settings)
      : MiniGameManager({.camera = settings.controller->MiniGameCamera(),
                         .canvas = settings.controller->MiniGameCanvas(),
                         .isMultitouchOn = true,
                         .hideRestartButton = false}),
        _controller(settings.controller) {}

 private:
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override { _levelIndex = miniGameLevelIndex; }
  void OnJustAfterMiniGameActivated() override {
    _controller->Init(_levelIndex);
    _controller->OnGainScore.Connect(this, &RollingPepperMiniGameManager::OnGainScore);
    _controller->OnFinish.Connect(this, &RollingPepperMiniGameManager::OnFinish);
  }
  // Undoes both connections, so that another activation does not leave each handler connected
  // twice.
  void OnJustBeforeMiniGameDeActivated() override {
    _controller->OnGainScore.Disconnect(this, &RollingPepperMiniGameManager::OnGainScore);
    _controller->OnFinish.Disconnect(this, &RollingPepperMiniGameManager::OnFinish);
  }
  void OnGainScore(int points) { GainScore(points, FeedbackType::LargeFeedback); }
  void OnFinish() { FinishMiniGame(true); }

  Ref<RollingPepperController> _controller;
  int _levelIndex = 0;
};

}  // namespace zestivo::rolling_pepper
