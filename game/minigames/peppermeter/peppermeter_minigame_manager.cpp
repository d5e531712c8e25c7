/*
 * Hands each new level the shared gauge and icon, and ties its two outcomes to finishing or
 * restarting the minigame.
 */
#include "game/minigames/peppermeter/peppermeter_minigame_manager.h"

namespace zestivo::peppermeter {

void PeppermeterMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
  PeppermeterLevelManager& level = InstantiateLevel(minigameLevelIndex);
  // Must precede LevelReady, whose listeners may rely on the level's gauge and food being set up.
  level.Initialize(MiniGameCamera(), *_thermometer, *_pepperIcon);
  level.OnFinished.Connect(this, &PeppermeterMinigameManager::Finish);
  level.OnOutOfPeppers.Connect(this, &PeppermeterMinigameManager::RestartMiniGame);
  LevelReady.Raise(level);
}

void PeppermeterMinigameManager::Finish() {
  if (CompleteLevel(kPoints, kFinishDelay)) Won.Raise();
}

}  // namespace zestivo::peppermeter
