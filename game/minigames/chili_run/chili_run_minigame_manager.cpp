/*
 * Starts the run, then scores its finish and closes the mini-game after a delay.
 */
#include "game/minigames/chili_run/chili_run_minigame_manager.h"

#include "engine/animation/tween.h"

namespace zestivo::chili_run {

void ChiliRunMinigameManager::InitializeGame(int index) {
  // Connected before the run is set up, so that no finish goes unheard.
  _gamePlay->GameFinished.Connect(this, &ChiliRunMinigameManager::FinishGame);
  _gamePlay->InitializeGamePlay(index);
}

void ChiliRunMinigameManager::FinishGame() {
  if (std::exchange(_paid, true)) return;
  GainScore(kPoints, FeedbackType::LargeFeedback);
  Won.Raise();
  Tween::After(kFinishDelay, Delegate<>(this, [this] { FinishMiniGame(true); }));
}

}  // namespace zestivo::chili_run
