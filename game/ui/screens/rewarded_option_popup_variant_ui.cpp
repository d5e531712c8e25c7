/*
 * Runs one offer's buttons and countdown on animation events. The buttons stay disabled until
 * "OnEnableFinished", and "CountdownEnded" takes the same path as a click on no thanks. A choice
 * that goes through triggers the "Close" animation and raises a signal for the owner to act on.
 */
#include "game/ui/screens/rewarded_option_popup_variant_ui.h"

#include "game/framework/game_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "game/framework/levels/level_manager.h"
#include "game/framework/utilities/anim_event_trigger_detector.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo {
namespace {

void ReportRetry() {
  const LevelManager::SessionData& session = LevelManager::Session();
  sdk::QuorvelSDK::SendAnalyticEvent("UI_Button_SecondChance", Table{{"LevelIndex", session.CurrentLevelIndex + 1},
                                                                     {"LevelTag", NameOf(session.CurrentLevelID)}});
}

}  // namespace

void RewardedOptionPopupVariantUI::OnCreate() {
  _view.retryButton->Clicked.Connect(this, &RewardedOptionPopupVariantUI::OnRetryButtonClicked);
  _view.noThanksButton->Clicked.Connect(this, &RewardedOptionPopupVariantUI::OnNoThanksClicked);
  _view.animEventTriggerDetector->AnimEventOccured.Connect(this, &RewardedOptionPopupVariantUI::OnAnimEventOccured);
  SetButtonsEnabled(false);
}

void RewardedOptionPopupVariantUI::OnAnimEventOccured(const std::string& tag) {
  if (tag == "OnEnableFinished") SetButtonsEnabled(true);
  if (tag == "CountdownEnded") OnNoThanksClicked();
}

void RewardedOptionPopupVariantUI::OnRetryButtonClicked() {
  // Counts the first press after each enabling, and does so before the ad check: a press that
  // finds no ad is reported, and later presses are not.
  if (!std::exchange(_retryButtonClicked, true)) ReportRetry();
  // Without an ad the view is left as it is, both buttons enabled, so the player can still try
  // again or decline.
  if (!sdk::QuorvelSDK::IsRewardedAdReady()) {
    GameManager::UIManager().ShowFeedBackText("No video available!");
    return;
  }
  _view.noThanksButton->SetEnabled(false);
  _view.animator->SetTrigger("Close");
  RetryButtonClicked.Raise();
}

void RewardedOptionPopupVariantUI::OnNoThanksClicked() {
  // Also reached when the countdown ends, after which a retry must no longer be possible.
  SetButtonsEnabled(false);
  _view.animator->SetTrigger("Close");
  NoThanksButtonClicked.Raise();
}

void RewardedOptionPopupVariantUI::SetButtonsEnabled(bool enabled) {
  _view.retryButton->SetEnabled(enabled);
  _view.noThanksButton->SetEnabled(enabled);
}

}  // namespace zestivo
