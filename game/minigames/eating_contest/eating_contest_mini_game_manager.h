#pragma once

#include "game/framework/hosting/mini_game_manager.h"
#include "game/minigames/eating_contest/eating_contest_controller.h"

namespace zestivo::eating_contest {

/// Feed the eater the pepper it asks for, pair after pair, by tapping the left or the right button in time.
class EatingContestMiniGameManager final : public MiniGameManager {
 public:
  struct Settings {
    Ref<EatingContestController> controller;
  };

  explicit EatingContestMiniGameManager(Settings settings)
      : MiniGameManager({.camera = settings.controller->Camera(),
                         .canvas = settings.controller->Canvas(),
                         .isMultitouchOn = true,
                         .hideRestartButton = true}),
        _controller(settings.controller) {}

 private:
  int HandleRewardedScreenObject(int levelIndex) override;
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override { _levelIndex = miniGameLevelIndex; }
  void OnJustAfterMiniGameActivated() override;

  Ref<EatingContestController> _controller;
  int _levelIndex = 0;
};

}  // namespace zestivo::eating_contest
