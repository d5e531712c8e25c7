/*
 * Turns the popup's buttons and the SDK's ad results into a restart or a lost game. Pressing the
 * ad button only requests the ad; the decision falls later, when the result event arrives.
 * `StopListening` has to mirror `StartListening` entry for entry.
 */
#include "game/minigames/shared/second_chance.h"

#include "game/ui/screens/rewarded_option_popup_ui.h"
#include "sdk/core/payloads.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo {

using sdk::QuorvelSDK;

void SecondChance::StartListening() {
  QuorvelSDK::AddListener(sdk::events::kRewardedResulted, sdk::DataCallback(this, &SecondChance::OnRewardedAdWatched));
  RewardedOptionPopupUI::WatchRewardedButtonClicked.Connect(this, &SecondChance::OnRewardedPressed);
  RewardedOptionPopupUI::NoThanksClicked.Connect(this, &SecondChance::OnNoThanksClicked);
}

void SecondChance::StopListening() {
  // The listener to remove is named by a callback built afresh from the same object and method.
  QuorvelSDK::RemoveListener(sdk::events::kRewardedResulted,
                             sdk::DataCallback(this, &SecondChance::OnRewardedAdWatched));
  RewardedOptionPopupUI::WatchRewardedButtonClicked.Disconnect(this, &SecondChance::OnRewardedPressed);
  RewardedOptionPopupUI::NoThanksClicked.Disconnect(this, &SecondChance::OnNoThanksClicked);
}

void SecondChance::OnRewardedPressed() {
  if (_reward) QuorvelSDK::ShowRewardedAd(_reward->placement);
}

void SecondChance::OnNoThanksClicked() { _game->FinishMiniGame(false); }

void SecondChance::OnRewardedAdWatched(const Value& data) {
  if (!_reward) return;
  const auto& result = data.As<sdk::RewardedResult>();
  // The event also reports on other placements, whose results must not restart or end this game.
  if (result.placement != _reward->placement) return;
  if (result.success) {
    _reward->restart();
  } else {
    _game->FinishMiniGame(false);
  }
}

}  // namespace zestivo
