/*
 * Picks the level to play, shows it and hands over to its SetRopes, then scores and ends the game
 * once FinishMini is called.
 */
#include "game/minigames/swap_peppers/swap_peppers_minigame.h"

#include "engine/animation/tween.h"

namespace zestivo::swap_peppers {

SwapPeppersMinigame::SwapPeppersMinigame(Settings settings)
    : MiniGameManager({.camera = settings.camera,
                       .canvas = settings.canvas,
                       .hideRestartButton = settings.hideRestartButton,
                       .hasOwnKeyCollectionImplementation = settings.hasOwnKeyCollectionImplementation,
                       .hasOwnRestartSystem = settings.hasOwnRestartSystem}),
      _levels(std::move(settings.levels)) {}

void SwapPeppersMinigame::OnJustBeforeMiniGameActivated(int level) {
  // The remainder wraps the level number: with three levels, level 4 plays index 1. It needs at
  // least one level.
  _gamePlay = _levels.at(level % static_cast<int>(_levels.size()));
  _gamePlay->GetNode().SetActive(true);
  Instance = this;
  _gamePlay->SetRopes();
}

bool SwapPeppersMinigame::FinishMini() {
  // The exchange returns the old flag, so a second call cannot score again.
  if (std::exchange(_finished, true)) return false;
  GainScore(kScore, FeedbackType::SmallFeedback);
  Tween::After(*this, kFinishDelay, [this] { FinishMiniGame(true); });
  return true;
}

}  // namespace zestivo::swap_peppers
