#pragma once

#include "engine/ui/canvas.h"
#include "game/minigames/harvest_pepper/harvest_level_manager.h"
#include "game/minigames/harvest_pepper/harvest_vacuum_controller.h"
#include "game/minigames/shared/level_list_manager.h"

namespace zestivo::harvest_pepper {

/// A vacuum hose over a bed of pepper plants sucks each pepper into the crate of its colour. The level is won when
/// every crate is full.
class HarvestPeppersMinigameManager final : public LevelListManager<HarvestLevelManager> {
 public:
  struct Settings {
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    Levels levelPrefabs;
    Ref<HarvestVacuumController> vacuumController;
  };

  static constexpr int kPoints = 120;
  static constexpr float kFinishDelay = 1.5f;

  explicit HarvestPeppersMinigameManager(Settings settings);

  Signal<> PlayBegan;
  Signal<> Won;

 private:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;
  void LevelCompleted();

  Ref<HarvestVacuumController> _vacuumController;
};

}  // namespace zestivo::harvest_pepper
