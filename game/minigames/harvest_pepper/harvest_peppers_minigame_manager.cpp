/*
 * Runs a round from level set-up to win, switching the vacuum's input on after activation and off
 * at completion.
 */
#include "game/minigames/harvest_pepper/harvest_peppers_minigame_manager.h"

#include "game/framework/haptics/vibration_manager.h"

namespace zestivo::harvest_pepper {

HarvestPeppersMinigameManager::HarvestPeppersMinigameManager(Settings settings)
    : LevelListManager(
          {.camera = settings.camera, .canvas = settings.canvas, .isMultitouchOn = true, .hideRestartButton = true},
          std::move(settings.levelPrefabs)),
      _vacuumController(settings.vacuumController) {}

void HarvestPeppersMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
  HarvestLevelManager& level = InstantiateLevel(minigameLevelIndex);
  // Crates get their needed counts before any pepper can be sucked, since the vacuum hears no
  // input until the game is active.
  level.Initialize();
  level.OnCompleted.Connect(this, &HarvestPeppersMinigameManager::LevelCompleted);
}

void HarvestPeppersMinigameManager::OnJustAfterMiniGameActivated() {
  _vacuumController->Initialize();
  PlayBegan.Raise();
}

void HarvestPeppersMinigameManager::LevelCompleted() {
  // Disconnecting first keeps a further completion signal from ending the level twice.
  CurrentLevel->OnCompleted.Disconnect(this, &HarvestPeppersMinigameManager::LevelCompleted);
  _vacuumController->Deactivate();
  CurrentLevel->LevelCompleted();
  // Input and crate signals are already cut off by now; a refusal skips only the vibration and
  // Won.
  if (!CompleteLevel(kPoints, kFinishDelay)) return;
  VibrationManager::Vibrate(HapticKind::Success);
  Won.Raise();
}

}  // namespace zestivo::harvest_pepper
