#pragma once

#include "game/minigames/pepper_shredder/pepper_shredder_level_manager.h"
#include "game/minigames/shared/level_list_manager.h"

namespace zestivo::pepper_shredder {

/// Rub the screen to grate a pepper down to its stem. The game cannot be lost.
class PepperShredderMinigameManager final : public LevelListManager<PepperShredderLevelManager> {
 public:
  static constexpr int kPoints = 150;
  static constexpr float kFinishDelay = 1;

  struct Settings {
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    Ref<PepperShredderInputManager> inputManager;
    Levels levelPrefabs;
  };

  explicit PepperShredderMinigameManager(Settings settings);

  void FinishedMinigame();

  Signal<> Won;

 private:
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;

  Ref<PepperShredderInputManager> _inputManager;
};

}  // namespace zestivo::pepper_shredder
