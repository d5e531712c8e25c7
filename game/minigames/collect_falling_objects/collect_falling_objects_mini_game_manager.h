/*
 * Fits the controller to the framework's activation hooks. The signals are connected before
 * activation and Init runs after it, so the handlers are in place by the time a score can be
 * raised. Deactivation removes both connections, which keeps a later activation from doubling
 * them.
 */
#pragma once

#include "game/framework/hosting/mini_game_manager.h"
#include "game/minigames/collect_falling_objects/collect_falling_objects_controller.h"

namespace zestivo::collect_falling_objects {

/// Keeps the level index, relays the controller's score and finish, and sets the level up once the game is activated.
class CollectFallingObjectsMiniGameManager final : public MiniGameManager {
 public:
  struct Settings {
    Ref<CollectFallingObjectsController> controller;
  };

  // The base is initialised before `_controller`, so its arguments read `settings.controller`,
  // which must already point at a controller.
  explicit CollectFallingObjectsMiniGameManager(Settings settings)
      : MiniGameManager({.camera = settings.controller->GameCamera(),
                         .canvas = settings.controller->GameCanvas(),
                         .isMultitouchOn = true,
                         .hideRestartButton = false}),
        _controller(settings.controller) {}

 private:
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override {
    _levelIndex = miniGameLevelIndex;
    _controller->OnGainScore.Connect(this, &CollectFallingObjectsMiniGameManager::OnScore);
    _controller->OnFinishGame.Connect(this, &CollectFallingObjectsMiniGameManager::OnFinish);
  }
  void OnJustAfterMiniGameActivated() override { _controller->Init(_levelIndex); }
  void OnJustBeforeMiniGameDeActivated() override {
    _controller->OnGainScore.Disconnect(this, &CollectFallingObjectsMiniGameManager::OnScore);
    _controller->OnFinishGame.Disconnect(this, &CollectFallingObjectsMiniGameManager::OnFinish);
  }

  void OnScore(int points) { GainScore(points, FeedbackType::LargeFeedback); }
  // Passes true whatever was caught, so this game has no losing end.
  void OnFinish() { FinishMiniGame(true); }

  Ref<CollectFallingObjectsController> _controller;
  int _levelIndex = 0;
};

}  // namespace zestivo::collect_falling_objects
