/*
 * Runs a level of bales from its building to its finish. Arrivals come in through OnNewBaleDrops,
 * which either halts the game for the second chance or counts the bale, and the count decides
 * between a paid finish and one without pay. Finishes wait as tweens in one list, so that a
 * restart can cancel them.
 */
#include "game/minigames/pull_the_pin_peppers/bales/pin_mini_game_manager.h"

#include "game/minigames/pull_the_pin_peppers/named_state.h"

namespace zestivo::pull_the_pin_peppers::bales {
namespace {

constexpr int kPay = 60;
constexpr float kLastBaleGrace = 3;
constexpr float kFinishDelay = 2;

}  // namespace

PinMiniGameManager::PinMiniGameManager(Settings settings)
    : LevelListManager({.camera = settings.mainCamera,
                        .hideRestartButton = true,
                        .hasOwnKeyCollectionImplementation = settings.hasOwnKeyCollectionImplementation,
                        .hasOwnRestartSystem = true},
                       std::move(settings.levelPrefabs)) {}

void PinMiniGameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  // The pins read the camera for their tutorial as they are made.
  Instance = this;
  InstantiateLevel(miniGameLevelIndex);
  _secondChance.StartListening();
}

void PinMiniGameManager::RestartPin() {
  // A finish that the old level set would otherwise end the new one in the middle of play.
  for (const Tween& finish : std::exchange(_pendingFinishes, {})) finish.Cancel();
  _gameFinished = false;
  CurrentLevel->GetNode().Destroy();
  InstantiateLevel(LevelIndex);
  _counter = 0;
  RestartMiniGame();
}

void PinMiniGameManager::OpenUpRewardedUI() {
  _rewardedUIOpened = true;
  OpenRewardedPopup();
}

void PinMiniGameManager::OnNewBaleDrops(bool correctPlace) {
  // The popup opens once: its flag outlives a restart, and a later wrong drop is counted like a
  // right one.
  if (!correctPlace && !_rewardedUIOpened) {
    // Keeps a grace period that is already running from ending the game behind the popup.
    _gameFinished = true;
    WrongDrop.Raise();
    return OpenUpRewardedUI();
  }
  const int bales = static_cast<int>(CurrentLevel->MoneyBaleList.size());
  ++_counter;
  // Of five bales, the fourth starts the grace. If the fifth lands in time, `_gameFinished` makes
  // the grace end without effect.
  if (_counter == bales - 1) {
    _pendingFinishes.push_back(
        Tween::After(kLastBaleGrace, Delegate<>(this, &PinMiniGameManager::FinishWithoutLastBale)));
  }
  if (_counter >= bales) {
    _gameFinished = true;
    GainScore(kPay, FeedbackType::LargeFeedback);
    _pendingFinishes.push_back(Tween::After(kFinishDelay, Delegate<>(this, [this] { FinishMiniGame(true); })));
    AllBalesArrived.Raise();
  }
}

void PinMiniGameManager::FinishWithoutLastBale() {
  if (!_gameFinished) FinishMiniGame(true);
}

void PinMiniGameManager::PlayAnimationNamed(const std::string& name, Animator& animator, const Delegate<>& onFinished,
                                            float speed) {
  PlayNamedState(*this, name, animator, onFinished, speed);
}

}  // namespace zestivo::pull_the_pin_peppers::bales
