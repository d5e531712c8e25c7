/*
 * Holds the level's wheels and buttons and creates the mega wheel that suits the upcoming game.
 * `RewardedWheel` stays empty until `InitializeRewardedWheel` has run.
 */
#include "game/ui/rewards/wheel/wheel_of_fortune_level_manager.h"

#include "game/ui/rewards/wheel/wheel_of_fortune_manager.h"

namespace zestivo::wheel_of_fortune {

WheelOfFortuneLevelManager::WheelOfFortuneLevelManager(Settings settings)
    : SoftWheel(settings.softWheel),
      TurnButton(settings.turnButton),
      NoThanksButton(settings.noThanksButton),
      RewardedButton(settings.rewardedButton),
      _rewardedWheelLevels(std::move(settings.rewardedWheelLevels)),
      _defaultRewardedWheel(std::move(settings.defaultRewardedWheel)) {}

// The manager must have set `Instance` and its upcoming game before this call. The first matching
// entry wins; without one, `entry` is the end iterator and must not be dereferenced, hence the
// choice by `isDefault`.
void WheelOfFortuneLevelManager::InitializeRewardedWheel() {
  const auto entry = std::ranges::find(_rewardedWheelLevels, WheelOfFortuneManager::Instance->UpcomingMiniGame(),
                                       &RewardedWheelProperties::miniGameType);
  const bool isDefault = entry == _rewardedWheelLevels.end();
  RewardedWheel = (isDefault ? _defaultRewardedWheel : entry->wheel).Instantiate(GetNode());
  RewardedWheel->IsDefaultWheel = isDefault;
  RewardedWheel->InitializeSlices();
}

}  // namespace zestivo::wheel_of_fortune
