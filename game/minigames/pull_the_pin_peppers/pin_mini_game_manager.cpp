/*
 * Counts the peppers that have arrived and ends the game from that count. With one pepper still
 * missing a grace timer starts, and the last pepper starts a shorter finishing timer of its own.
 * `_gameFinished` links the two: once it is set, the grace timer runs out without effect.
 */
#include "game/minigames/pull_the_pin_peppers/pin_mini_game_manager.h"

#include "game/minigames/pull_the_pin_peppers/named_state.h"

namespace zestivo::pull_the_pin_peppers {
namespace {

constexpr float kLastPepperGrace = 2;
constexpr float kFinishDelay = 1.5f;

}  // namespace

PinMiniGameManager::PinMiniGameManager(Settings settings)
    : LevelListManager({.camera = settings.mainCamera,
                        .canvas = settings.canvas,
                        .hideRestartButton = true,
                        .hasOwnRestartSystem = true},
                       std::move(settings.levelPrefabs)) {}

void PinMiniGameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  InstantiateLevel(miniGameLevelIndex);
  _secondChance.StartListening();
}

void PinMiniGameManager::RestartPin() {
  CurrentLevel->GetNode().Destroy();
  InstantiateLevel(LevelIndex);
  // The count belongs to the peppers of the old level, so it starts again from zero with the new
  // one.
  _counter = 0;
  RestartMiniGame();
}

void PinMiniGameManager::OnNewBaleDrops(bool correctPlace, bool isPepper) {
  if (!correctPlace && !_rewardedUIOpened) return OpenUpRewardedUI();
  if (!isPepper) return;

  // With five peppers, the fourth arrival leaves 1 and starts the two-second grace; the fifth
  // leaves 0 and starts the finishing delay of 1.5 seconds.
  const int missing = static_cast<int>(CurrentLevel->PepperList.size()) - ++_counter;
  if (missing == 1) {
    ScoreStep();
    Tween::After(kLastPepperGrace, Delegate<>(this, &PinMiniGameManager::FinishWithoutLastPepper));
  } else if (missing <= 0) {
    _gameFinished = true;
    ScoreStep();
    Tween::After(kFinishDelay, Delegate<>(this, [this] { FinishMiniGame(true); }));
    LastPepperArrived.Raise();
  }
}

void PinMiniGameManager::FinishWithoutLastPepper() {
  if (!_gameFinished) FinishMiniGame(true);
}

void PinMiniGameManager::PlayAnimationNamed(const std::string& name, Animator& animator, const Delegate<>& onFinished,
                                            float speed) {
  PlayNamedState(*this, name, animator, onFinished, speed);
}

}  // namespace zestivo::pull_the_pin_peppers
