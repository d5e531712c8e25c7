/*
 * Takes a level from creation to victory. The level is built and announced through `LevelReady`
 * before it is initialized, so listeners are connected before the knife moves, and its `OnFinish`
 * leads to `Finish`.
 */
#include "game/minigames/collect_seeds/collect_seeds_mini_game_manager.h"

#include "game/framework/haptics/vibration_manager.h"

namespace zestivo::collect_seeds {

CollectSeedsMiniGameManager::CollectSeedsMiniGameManager(Settings settings)
    : LevelListManager({.camera = settings.camera, .canvas = settings.canvas, .isMultitouchOn = true},
                       std::move(settings.levels)),
      _inputManager(settings.inputManager),
      _confetti(settings.confetti) {}

void CollectSeedsMiniGameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  CollectSeedsLevelManager& level = InstantiateLevel(miniGameLevelIndex);
  level.OnFinish.Connect(this, &CollectSeedsMiniGameManager::Finish);
  LevelReady.Raise(level);
}

void CollectSeedsMiniGameManager::OnJustAfterMiniGameActivated() { CurrentLevel->Initialize(*_inputManager); }

void CollectSeedsMiniGameManager::Finish() {
  CurrentLevel->OnFinish.Disconnect(this, &CollectSeedsMiniGameManager::Finish);
  // When the level is not accepted as completed, there is no buzz, confetti or `Won`.
  if (!CompleteLevel(kPoints, kFinishDelay)) return;
  VibrationManager::Vibrate(HapticKind::Success);
  // Showing the node is what fires the confetti.
  if (_confetti) _confetti->SetActive(true);
  Won.Raise();
}

}  // namespace zestivo::collect_seeds
