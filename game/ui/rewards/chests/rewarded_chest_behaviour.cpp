/*
 * A tap requests a rewarded ad and makes the chest unavailable until the answer comes: success
 * opens it with money from the mega range, and failure lets it be tapped again.
 */
#include "game/ui/rewards/chests/rewarded_chest_behaviour.h"

#include "game/framework/config/game_config.h"
#include "game/ui/rewards/rewarded_ad.h"

namespace zestivo {

void RewardedChestBehaviour::OnClicked() {
  SendLevelEvent("UI_Button_Rewarded_Chest", "LevelIndex");
  if (!CheckRewardedAdReady()) return;
  SetAvailable(false);
  RequestRewardedAd("RewardedChest", {this, &RewardedChestBehaviour::OnAdResulted});
}

void RewardedChestBehaviour::OnAdResulted(bool success) {
  if (success) {
    OpenWithMoneyBetween(GameConfig::MegaChestMinScore, GameConfig::MegaChestMaxScore);
  } else {
    SetAvailable(true);
  }
}

}  // namespace zestivo
