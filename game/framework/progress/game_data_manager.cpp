/*
 * Connects the game's signals to the saved progress. Points scored in a level gather in
 * _currentSessionScore and reach the saved score only on completion, while chests, bubbles,
 * purchases and keys write to the preferences at once and then raise a signal. The static getters
 * read the preferences directly, so they do not include the points of the running session.
 */
#include "game/framework/progress/game_data_manager.h"

#include "game/framework/levels/level_manager.h"
#include "game/framework/progress/character_data.h"
#include "game/framework/progress/game_data.h"
#include "game/ui/rewards/bubbles/floating_3d_rewarded_money_bubble_ui_element.h"
#include "game/ui/rewards/chests/base_chest_behaviour.h"
#include "game/ui/rewards/keys/rewarded_keys_manager.h"
#include "game/ui/rewards/wheel/rewarded_wheel.h"
#include "game/ui/screens/game_panel_ui.h"

namespace zestivo {
namespace {

// Saves before raising, so a listener that reads the total already sees the new one. The signal
// carries the requested change, even when the saved sum stopped at the end of the int range.
void Pay(int money, bool isPrimary, FeedbackType feedback) {
  (isPrimary ? GameData::Score : GameData::SecondaryScore).Add(money);
  (isPrimary ? GameDataManager::RealScoreUpdated : GameDataManager::RealSecondaryScoreUpdated)
      .Raise(money, true, feedback);
}

void OnChestOpened(int money, bool /*isRewarded*/, bool isPrimary) {
  Pay(money, isPrimary, FeedbackType::SmallFeedback);
}

// The bubble reports whether the money is secondary and Pay asks whether it is primary, hence the
// negation.
void OnMoneyBubbleWatched(int money, bool isSecondary, FeedbackType feedback) { Pay(money, !isSecondary, feedback); }

void SetKeyCount(int count) {
  GameData::CurrentKeyCount.Set(count);
  GameDataManager::KeyCountUpdated.Raise();
}

}  // namespace

void GameDataManager::Initialize() {
  wheel_of_fortune::RewardedWheel::OnRewardedWheelSpinned.Connect(this, [] { GameData::RewardedSpinCount.Add(1); });
  LevelManager::LevelSessionCompleted.Connect(this, &GameDataManager::OnLevelSessionCompleted);
  // A restart drops the points of the abandoned attempt, so they are not banked along with those
  // of the next one.
  LevelManager::LevelRestarted.Connect(this, [this] { _currentSessionScore = 0; });
  LevelManager::Scored.Connect(this, [this](int amount, FeedbackType) { _currentSessionScore += amount; });
  // Saturates, so a saved count already at INT_MAX stays there instead of overflowing.
  RewardedKeysManager::BubblePopped.Connect(this, [] { SetKeyCount(SaturatingAdd(KeyCount(), 1)); });
  RewardedKeysManager::RewardedGameOpening.Connect(this, [] { SetKeyCount(0); });
  BaseChestBehaviour::ChestOpened.Connect(this, &OnChestOpened);
  // Vibration falls back to true, so the first click on a fresh install saves false.
  GamePanelUI::VibrationButtonClicked.Connect(this, [] { GameData::Vibration.Set(!IsVibrateEnabled()); });
  Floating3DRewardedMoneyBubbleUIElement::RewardedWatched.Connect(this, &OnMoneyBubbleWatched);
}

int GameDataManager::CurrentLevel() {
  // A saved index outside the range reads as 0, for example -1, but the stored value is left as it
  // is.
  const int saved = GameData::CurrentLevel.Get();
  return saved >= 0 && saved <= kMaxLevelIndex ? saved : 0;
}

int GameDataManager::Score() { return GameData::Score.Get(); }
int GameDataManager::SecondaryScore() { return GameData::SecondaryScore.Get(); }
int GameDataManager::KeyCount() { return GameData::CurrentKeyCount.Get(); }
bool GameDataManager::IsVibrateEnabled() { return GameData::Vibration.Get(); }
int GameDataManager::RewardedSpinCount() { return GameData::RewardedSpinCount.Get(); }
void GameDataManager::SetRewardedSpinCount(int count) { GameData::RewardedSpinCount.Set(count); }
float GameDataManager::RewardFillPercentage() { return CharacterData::GainedPercentage.Get(); }
int GameDataManager::RewardLevel() { return CharacterData::RewardLevelIndex.Get(); }

void GameDataManager::OnBoughtItem(int price) {
  GameData::Score.Add(-price);
  RealScoreUpdated.Raise(-price, false, FeedbackType::None);
}

void GameDataManager::OnRewardFillPercentageChanged(float percentage) {
  CharacterData::GainedPercentage.Set(percentage);
}

// A lost level banks and advances like a won one.
void GameDataManager::OnLevelSessionCompleted() {
  // Taking the points and zeroing them in one step keeps a later completion from banking them
  // again: with 100 saved and 30 earned, the score becomes 130 and the session 0. No score signal
  // is raised here.
  GameData::Score.Add(std::exchange(_currentSessionScore, 0));
  GameData::CurrentLevel.Set(LevelManager::Session().CurrentLevelIndex + 1);
}

}  // namespace zestivo
