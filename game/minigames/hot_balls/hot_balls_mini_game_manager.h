#pragma once

#include "game/framework/hosting/mini_game_manager.h"
#include "game/minigames/hot_balls/hot_balls_controller.h"

namespace zestivo::hot_balls {

/// Dig tunnels so that the hot balls roll down into the pot; every ball they touch turns hot too. Once no ball has
/// arrived for a while, the level is won. There is no losing, and the restart button stays.
class HotBallsMiniGameManager final : public MiniGameManager {
 public:
  struct Settings {
    Ref<Camera> camera;
    Ref<Canvas> canvas;
  };

  explicit HotBallsMiniGameManager(const Settings& settings)
      : MiniGameManager({.camera = settings.camera, .canvas = settings.canvas, .isMultitouchOn = true}) {}

  /// For the controller's win.
  void Finish() { FinishMiniGame(true); }

 private:
  void OnJustBeforeMiniGameActivated(int level) override { _levelIndex = level; }
  void OnJustAfterMiniGameActivated() override { GetNode().Get<HotBallsController>().Init(_levelIndex); }

  int _levelIndex = 0;
};

}  // namespace zestivo::hot_balls
