#pragma once

#include "game/minigames/blend_game/blend_game_controller.h"

namespace zestivo::blend_game {

/// Hold a finger down to blend a row of foods, one after another; the last one wins the level. There is no way to
/// lose, and so no restart button.
class BlendGameMiniGameManager final : public MiniGameManager {
 public:
  struct Settings {
    Ref<BlendGameController> controller;
  };

  explicit BlendGameMiniGameManager(Settings settings)
      : MiniGameManager({.camera = settings.controller->Camera,
                         .canvas = settings.controller->Canvas,
                         .isMultitouchOn = true,
                         .hideRestartButton = true}),
        _controller(settings.controller) {}

 private:
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override { _levelIndex = miniGameLevelIndex; }
  void OnJustAfterMiniGameActivated() override { _controller->Init(_levelIndex); }

  Ref<BlendGameController> _controller;
  int _levelIndex = 0;
};

}  // namespace zestivo::blend_game
