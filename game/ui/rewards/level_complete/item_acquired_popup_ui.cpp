/*
 * Runs the view that offers a finished item for a rewarded ad. Initialize connects the buttons,
 * the animation events and the ad result, and Dispose must undo it after each showing. A claim
 * goes from the button through the ad to OnRewardedAdWatched, which reports the reward and starts
 * the closing animation; a refusal starts that animation directly. Either way PopupClosed follows
 * only when the animation says it has ended.
 */
#include "game/ui/rewards/level_complete/item_acquired_popup_ui.h"

#include "game/framework/progress/game_data_manager.h"
#include "game/framework/utilities/anim_event_trigger_detector.h"
#include "game/ui/rewards/rewarded_ad.h"
#include "sdk/core/payloads.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo {

using sdk::QuorvelSDK;

void ItemAcquiredPopupUI::Initialize(int) {
  _view.getRewardButton->Clicked.Connect(this, &ItemAcquiredPopupUI::OnGetRewardButtonClicked);
  _view.noThanksButton->Clicked.Connect(this, &ItemAcquiredPopupUI::OnNoThanksClicked);
  _view.animEventTriggerDetector->AnimEventOccured.Connect(this, &ItemAcquiredPopupUI::OnAnimEventOccured);
  QuorvelSDK::AddListener(sdk::events::kRewardedResulted,
                          sdk::DataCallback(this, &ItemAcquiredPopupUI::OnRewardedAdWatched));
  // "No Thanks" stays off until the opening animation raises "OnEnableFinished".
  SetButtonsEnabled(true, false);
  _isWaitingForAd = false;
}

void ItemAcquiredPopupUI::Dispose() {
  _view.getRewardButton->Clicked.Disconnect(this, &ItemAcquiredPopupUI::OnGetRewardButtonClicked);
  _view.noThanksButton->Clicked.Disconnect(this, &ItemAcquiredPopupUI::OnNoThanksClicked);
  _view.animEventTriggerDetector->AnimEventOccured.Disconnect(this, &ItemAcquiredPopupUI::OnAnimEventOccured);
  // The callback is built again from the same object and method as in Initialize, so the two must
  // change together.
  QuorvelSDK::RemoveListener(sdk::events::kRewardedResulted,
                             sdk::DataCallback(this, &ItemAcquiredPopupUI::OnRewardedAdWatched));
}

void ItemAcquiredPopupUI::OnAnimEventOccured(const std::string& name) {
  if (name == "OnEnableFinished") _view.noThanksButton->SetEnabled(true);
  if (name == "ClosingFinished") PopupClosed.Raise();
}

void ItemAcquiredPopupUI::OnNoThanksClicked() {
  SetButtonsEnabled(false, false);
  _view.animator->SetTrigger("Close");
  SendLevelEvent("UI_Button_Get_NoThanks", "LevelIndex");
  NoThanksButtonClicked.Raise();
}

void ItemAcquiredPopupUI::OnGetRewardButtonClicked() {
  SetButtonsEnabled(false, false);
  SendLevelEvent("UI_Button_Rewarded_Get", "LevelIndex", {{"ItemNo", GameDataManager::RewardLevel()}});
  // Without an ad no result will come to bring the buttons back, so they are enabled here and the
  // waiting flag stays false.
  if (!CheckRewardedAdReady()) {
    SetButtonsEnabled(true, true);
    return;
  }
  _isWaitingForAd = true;
  QuorvelSDK::ShowRewardedAd(kPlacement);
}

void ItemAcquiredPopupUI::OnRewardedAdWatched(const Value& result) {
  const auto& rewarded = result.As<sdk::RewardedResult>();
  // The placement is compared first, so a result for another placement leaves the flag set and
  // this view goes on waiting for its own.
  if (rewarded.placement != kPlacement || !std::exchange(_isWaitingForAd, false)) return;
  if (!rewarded.success) {
    SetButtonsEnabled(true, true);
    return;
  }
  // The view is closing with its prize: neither button may answer now.
  SetButtonsEnabled(false, false);
  GetRewardButtonClicked.Raise();
  _view.animator->SetTrigger("Close");
}

void ItemAcquiredPopupUI::SetButtonsEnabled(bool getReward, bool noThanks) {
  _view.getRewardButton->SetEnabled(getReward);
  _view.noThanksButton->SetEnabled(noThanks);
}

}  // namespace zestivo
