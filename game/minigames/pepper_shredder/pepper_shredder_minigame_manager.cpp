/*
 * Creates a level just before play and turns its end into a win. The level gets the shared input
 * here, and its OnFinish leads to FinishedMinigame, which drops that connection, completes the
 * level and raises Won.
 */
#include "game/minigames/pepper_shredder/pepper_shredder_minigame_manager.h"

#include "game/framework/haptics/vibration_manager.h"

namespace zestivo::pepper_shredder {

PepperShredderMinigameManager::PepperShredderMinigameManager(Settings settings)
    : LevelListManager({.camera = settings.camera, .canvas = settings.canvas, .isMultitouchOn = true},
                       std::move(settings.levelPrefabs)),
      _inputManager(settings.inputManager) {}

void PepperShredderMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  PepperShredderLevelManager& level = InstantiateLevel(miniGameLevelIndex);
  level.Initialize(*_inputManager, *this);
  level.OnFinish.Connect(this, &PepperShredderMinigameManager::FinishedMinigame);
}

void PepperShredderMinigameManager::FinishedMinigame() {
  CurrentLevel->OnFinish.Disconnect(this, &PepperShredderMinigameManager::FinishedMinigame);
  // When CompleteLevel returns false, there is neither a vibration nor a win signal.
  if (!CompleteLevel(kPoints, kFinishDelay)) return;
  VibrationManager::Vibrate(HapticKind::Success);
  Won.Raise();
}

}  // namespace zestivo::pepper_shredder
