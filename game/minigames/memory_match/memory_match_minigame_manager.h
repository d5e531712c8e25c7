#pragma once

#include "game/framework/hosting/mini_game_manager.h"
#include "game/minigames/memory_match/memory_match_controller.h"

namespace zestivo::memory_match {

/// Keeps the level index, and starts the board once the game is activated.
class MemoryMatchMinigameManager final : public MiniGameManager {
 public:
  struct Settings {
    Ref<MemoryMatchController> controller;
  };

  explicit MemoryMatchMinigameManager(Settings settings)
      : MiniGameManager({.camera = settings.controller->Camera(),
                         .canvas = settings.controller->Canvas(),
                         .isMultitouchOn = true,
                         .hideRestartButton = false}),
        _controller(settings.controller) {}

 private:
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override { _levelIndex = miniGameLevelIndex; }
  void OnJustAfterMiniGameActivated() override { _controller->Init(_levelIndex); }

  Ref<MemoryMatchController> _controller;
  int _levelIndex = 0;
};

}  // namespace zestivo::memory_match
