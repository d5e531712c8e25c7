/*
 * Runs the offer of one item for a rewarded ad, from stopping the level to giving back its pace.
 * ShowPopup freezes time, connects the two buttons and the ad listener, and hands over to the
 * look's opening. A press asks for an ad, whose result comes back through the SDK event; a
 * matching success selects the item and closes with true, a refusal closes with false. In the
 * animated look closing only starts an animation, and HidePopup, which undoes the connections,
 * runs when the event "Finish" arrives.
 */
#include "game/ui/rewards/item_popups/rewarded_popup_base.h"

#include "engine/core/time.h"
#include "game/art/picture.h"
#include "game/framework/game_manager.h"
#include "game/framework/hosting/mini_game_system_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "game/framework/stacking.h"
#include "game/framework/utilities/anim_event_trigger_detector.h"
#include "game/ui/rewards/rewarded_ad.h"
#include "game/ui/rewards/tools/rewarded_object_manager.h"
#include "game/ui/screens/game_panel_ui.h"
#include "sdk/core/payloads.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo {

using sdk::QuorvelSDK;

namespace {

constexpr int kPicturePixels = 512;

GamePanelUI& GamePanel() { return *GameManager::UIManager().GetPanelUI<GamePanelUI>(PanelTypes::GamePanel); }

std::string_view NameOf(RewardedPopupBase::RewardedPopupType type) {
  return type == RewardedPopupBase::RewardedPopupType::Sashimi ? "Sashimi" : "Mystery";
}

}  // namespace

void RewardedPopupBase::ShowPopup(MiniGameTypes type) {
  SetButtonsEnabled(true);
  // A second call while the popup is open must not store the pace again, or it would save the 0
  // set below and HidePopup would leave the level frozen.
  if (!_timeScaleBefore) _timeScaleBefore = Time::Scale();
  Time::SetScale(0);
  _miniGameTypes = type;
  _settings.rewardedButton->Clicked.Connect(this, &RewardedPopupBase::OnRewardedPressed);
  _settings.noThanksButton->Clicked.Connect(this, &RewardedPopupBase::OnNoThanksClicked);
  QuorvelSDK::AddListener(sdk::events::kRewardedResulted,
                          sdk::DataCallback(this, &RewardedPopupBase::OnRewardedAdWatched));
  ShowOfferedItem();
  PopupOpened.Raise();
  GetNode().SetActive(true);
  HandleOpenPopup();
  GamePanel().CloseHideableObjects();
}

// Emptying the stored pace lets the next ShowPopup take a new one. With nothing stored the level
// goes on at 1.
void RewardedPopupBase::HidePopup() {
  // The popup gives back the level's own pace, which need not have been 1.
  Time::SetScale(std::exchange(_timeScaleBefore, std::nullopt).value_or(1));
  _settings.rewardedButton->Clicked.Disconnect(this, &RewardedPopupBase::OnRewardedPressed);
  _settings.noThanksButton->Clicked.Disconnect(this, &RewardedPopupBase::OnNoThanksClicked);
  QuorvelSDK::RemoveListener(sdk::events::kRewardedResulted,
                             sdk::DataCallback(this, &RewardedPopupBase::OnRewardedAdWatched));
  PopupClosed.Raise();
  GetNode().SetActive(false);
  GamePanel().OpenHideableObjects();
}

std::string RewardedPopupBase::Placement() const {
  // The mini-game's name followed by "Sashimi" or "Mystery". The request and the check of its
  // result both use this string, so they have to agree.
  return zestivo::NameOf(_miniGameTypes) + std::string(NameOf(_settings.popupType));
}

void RewardedPopupBase::OnRewardedPressed() {
  SetButtonsEnabled(false);
  HandleRewardedButtonEvent();
  // Without an ad the popup stays open and both buttons work again, so the player can retry or
  // refuse.
  if (!CheckRewardedAdReady()) {
    SetButtonsEnabled(true);
    return;
  }
  QuorvelSDK::ShowRewardedAd(Placement());
}

void RewardedPopupBase::OnNoThanksClicked() {
  SetButtonsEnabled(false);
  HandleNoThanksButtonEvent();
  HandleClosePopup(false);
}

void RewardedPopupBase::OnRewardedAdWatched(const Value& result) {
  SetButtonsEnabled(true);
  // A failure, or a result for another placement, leaves the popup open with its buttons on.
  if (result.As<sdk::RewardedResult>() != sdk::RewardedResult{Placement(), true}) return;
  SetButtonsEnabled(false);
  GameManager::RewardedObjectManager().Select(_miniGameTypes, kOfferedItem);
  HandleClosePopup(true);
}

void RewardedPopupBase::SetButtonsEnabled(bool enabled) {
  _settings.rewardedButton->SetEnabled(enabled);
  _settings.noThanksButton->SetEnabled(enabled);
}

void RewardedPopupBase::ShowOfferedItem() {
  const Ref<MiniGameManager> game = MiniGameSystemManager::CurrentMiniGameManager;
  // The index is 2, so the mini-game needs at least three items. Otherwise the picture and name
  // stay as they are.
  if (!game || game->GameType() != _miniGameTypes || game->RewardedItems().size() <= kOfferedItem) return;
  const RewardedItem& item = game->RewardedItems()[kOfferedItem];
  if (_settings.picture) _settings.picture->Picture = art::TakePicture(item.addModel, kPicturePixels, kPictureLayer);
  if (_settings.itemName) _settings.itemName->SetText(item.name);
}

bool AnimatedRewardedPopup::CheckFrontMicroGameCanBeOpened(MiniGameTypes type) {
  return GameManager::RewardedObjectManager().GetItemData(type, kOfferedItem) == ItemStatus::Lock;
}

void AnimatedRewardedPopup::HandleOpenPopup() {
  _look.animator->SetTrigger("Start");
  // Connected at each opening and disconnected at "Finish", so a reused popup does not hide itself
  // twice.
  _look.animEventTrigger->AnimEventOccured.Connect(this, &AnimatedRewardedPopup::OnAnimEventOccured);
}

void AnimatedRewardedPopup::HandleClosePopup(bool rewardedWatched) {
  _look.animator->SetTrigger(rewardedWatched ? "Open" : "Close");
}

void AnimatedRewardedPopup::HandleRewardedButtonEvent() {
  SendLevelEvent("UI_Button_Rewarded_" + _eventWord, "LevelIndex");
}

void AnimatedRewardedPopup::HandleNoThanksButtonEvent() {
  SendLevelEvent("UI_Button_" + _eventWord + "_NoThanks", "LevelIndex");
}

void AnimatedRewardedPopup::OnAnimEventOccured(const std::string& name) {
  if (name != "Finish") return;
  _look.animEventTrigger->AnimEventOccured.Disconnect(this, &AnimatedRewardedPopup::OnAnimEventOccured);
  HidePopup();
}

}  // namespace zestivo
