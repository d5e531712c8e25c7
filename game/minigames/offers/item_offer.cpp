/*
 * Shared flow of an offer: the view's signals are connected just before it activates and
 * disconnected just before it deactivates, so the pairs in those two methods must match. Closing
 * takes two steps, for HandleMicroGameClosing merely starts an animation, and the micro game ends
 * when that animation reports "Finish".
 */
#include "game/minigames/offers/item_offer.h"

#include "game/art/picture.h"
#include "game/framework/hosting/mini_game_system_manager.h"
#include "game/framework/stacking.h"
#include "game/ui/rewards/rewarded_ad.h"

namespace zestivo::offers {
namespace {

constexpr int kPicturePixels = 512;

}  // namespace

void ItemOffer::OnJustBeforeMicroGameActivated() {
  _view.animEventTrigger->AnimEventOccured.Connect(this, &ItemOffer::OnAnimEventOccured);
  _view.rewardedButton->Clicked.Connect(this, &ItemOffer::OnRewardedPressed);
  _view.noThanksButton->Clicked.Connect(this, &ItemOffer::OnNoThanksClicked);
  // Dereferences the current mini game, so one must be set before an offer opens.
  ShowItemOf(*MiniGameSystemManager::CurrentMiniGameManager);
}

void ItemOffer::OnJustBeforeMicroGameDeActivated() {
  _view.animEventTrigger->AnimEventOccured.Disconnect(this, &ItemOffer::OnAnimEventOccured);
  _view.rewardedButton->Clicked.Disconnect(this, &ItemOffer::OnRewardedPressed);
  _view.noThanksButton->Clicked.Disconnect(this, &ItemOffer::OnNoThanksClicked);
}

void ItemOffer::ShowPictureOf(const RewardedItem& item) {
  _view.changeableShowRewardedObjectImage->Picture = art::TakePicture(item.addModel, kPicturePixels, kPictureLayer);
}

// The event word goes last here but in the middle for a refusal: "GiftBox" gives
// UI_Button_Rewarded_GiftBox and UI_Button_GiftBox_NoThanks.
void ItemOffer::HandleRewardedButtonEvent() { SendLevelEvent("UI_Button_Rewarded_" + _eventWord, "LevelIndex"); }

void ItemOffer::HandleNoThanksButtonEvent() { SendLevelEvent("UI_Button_" + _eventWord + "_NoThanks", "LevelIndex"); }

void ItemOffer::SetButtonsEnabled(bool enabled) {
  _view.rewardedButton->SetEnabled(enabled);
  _view.noThanksButton->SetEnabled(enabled);
}

void ItemOffer::HandleMicroGameClosing(bool rewardedWatched) {
  _view.animator->SetTrigger(rewardedWatched ? "Open" : "Close");
}

void ItemOffer::OnAnimEventOccured(const std::string& key) {
  // Other keys are ignored, so an animation may send more events without closing the offer.
  if (key == "Finish") DeActivateMicroGame();
}

}  // namespace zestivo::offers
