/*
 * Runs the level as a small state machine over `_phase`. Free spins alternate between `FreeSpin`
 * and `Animating`; after the last, the soft wheel shrinks away and the mega wheel is offered. The
 * offer ends with an ad and one more spin, or without them, and each way leads to `Win`.
 */
#include "game/ui/rewards/wheel/wheel_of_fortune_manager.h"

#include "game/framework/game_manager.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/framework/levels/level_manager.h"
#include "game/ui/rewards/rewarded_ad.h"

namespace zestivo::wheel_of_fortune {

MiniGameTypes WheelOfFortuneManager::NextMiniGame() {
  return LevelManager::HasSession() ? GameManager::LevelManager().GetNextMiniGameType() : MiniGameTypes::WheelOfFortune;
}

void WheelOfFortuneManager::OnJustBeforeMiniGameActivated(int /*miniGameLevelIndex*/) {
  Instance = this;
  // Must precede `InitializeRewardedWheel`, which reads both this and `Instance` to choose the
  // wheel. The mega wheel's signals can be connected only after it has been created.
  _upcomingMiniGame = NextMiniGame();
  _level->GetNode().SetActive(true);
  _level->InitializeRewardedWheel();

  _level->TurnButton->OnTurnClicked.Connect(this, &WheelOfFortuneManager::OnTurnButtonClicked);
  _level->RewardedButton->OnTurnClicked.Connect(this, &WheelOfFortuneManager::OnTurnButtonClicked);
  _level->NoThanksButton->OnTurnClicked.Connect(this, &WheelOfFortuneManager::OnNoThanksClicked);
  _level->SoftWheel->OnTurnComplete.Connect(this, &WheelOfFortuneManager::OnFreeTurnComplete);
  _level->RewardedWheel->OnTurnComplete.Connect(this, &WheelOfFortuneManager::Win);
  for (Wheel* wheel : std::array<Wheel*, 2>{&*_level->SoftWheel, &*_level->RewardedWheel}) {
    // Touching a wheel counts as pressing the turn button.
    wheel->OnTurnClicked.Connect(this, &WheelOfFortuneManager::OnTurnButtonClicked);
    wheel->GetNode().SetLocalScale(0);
    wheel->GetNode().SetActive(false);
  }
  // From here on both click handlers return early, and `AcceptTurns` cannot reopen play.
  OnBeginningFinished.Connect(this, [this] { _phase = Phase::Decided; });
}

void WheelOfFortuneManager::OnJustAfterMiniGameActivated() {
  _level->NoThanksButton->GetNode().SetActive(false);
  _level->RewardedButton->GetNode().SetActive(false);
  ShowSpinsLeft();
  _level->TurnButton->Activate();
  _level->SoftWheel->Activate([this] { AcceptTurns(Phase::FreeSpin); });
}

void WheelOfFortuneManager::AcceptTurns(Phase phase) {
  // A wheel may finish growing after the player has already decided; the check keeps that late
  // callback from undoing `Decided`.
  if (_phase == Phase::Animating) _phase = phase;
}

void WheelOfFortuneManager::ShowSpinsLeft() {
  _level->SoftWheel->SetRemainingText(_wheelTurnChance - _freeSpinCounter, _wheelTurnChance);
}

void WheelOfFortuneManager::OnTurnButtonClicked() {
  if (_phase != Phase::FreeSpin && _phase != Phase::MegaOffer) return;
  VibrationManager::Vibrate(HapticKind::LightImpact);
  if (_phase == Phase::MegaOffer) {
    OnRewardedPressed();
    return;
  }
  // Set before the spin, so further presses are ignored and cannot use up another chance.
  _phase = Phase::Animating;
  ++_freeSpinCounter;
  ShowSpinsLeft();
  _level->SoftWheel->RotateWheel();
  _level->TurnButton->ButtonClicked();
}

void WheelOfFortuneManager::OnFreeTurnComplete() {
  // With two chances, the first spin leaves the counter at 1 and play goes on; the second makes it
  // 2 and brings the mega wheel.
  if (_freeSpinCounter < _wheelTurnChance) {
    AcceptTurns(Phase::FreeSpin);
    return;
  }
  _level->TurnButton->Deactivate();
  _level->SoftWheel->Deactivate([this] { ShowMegaWheel(); });
  SendLevelEvent("GD_Wheel_LastSpin_Completed", "LevelIndex");
}

void WheelOfFortuneManager::ShowMegaWheel() {
  _level->RewardedButton->Activate();
  _level->NoThanksButton->Activate();
  // The ad button does nothing until the wheel has grown, but "no thanks" works at once, since it
  // is refused only in `Decided`.
  _level->RewardedWheel->Activate([this] { AcceptTurns(Phase::MegaOffer); });
}

void WheelOfFortuneManager::OnRewardedPressed() {
  SendLevelEvent("UI_Button_Rewarded_SpinMega", "LevelIndex");
  // Without an ad the phase stays `MegaOffer`, so the player can try again or decline.
  if (!CheckRewardedAdReady()) return;
  _phase = Phase::Decided;
  RequestRewardedAd("WheelRewarded", Delegate<bool>(this, &WheelOfFortuneManager::OnRewardedAdWatched));
}

void WheelOfFortuneManager::OnRewardedAdWatched(bool success) {
  if (!success) {
    Win();
    return;
  }
  _level->RewardedButton->Deactivate();
  _level->NoThanksButton->Deactivate();
  // The phase remains `Decided` during this spin, so touches do nothing; the wheel's
  // `OnTurnComplete` then calls `Win`.
  _level->RewardedWheel->RotateWheel();
}

void WheelOfFortuneManager::OnNoThanksClicked() {
  if (_phase == Phase::Decided) return;
  SendLevelEvent("UI_Button_SpinMega_NoThanks", "LevelIndex");
  Win();
}

}  // namespace zestivo::wheel_of_fortune
