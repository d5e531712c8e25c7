/*
 * Trades a tap for a rewarded ad. The tap blocks further taps and shows the ad; the result arrives
 * through the SDK's listener and either unblocks the bubble or pops it and raises the reward. The
 * end of the pop animation then closes the overlay.
 */
#include "game/ui/rewards/bubbles/floating_3d_rewarded_money_bubble_ui_element.h"

#include "game/framework/game_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "game/framework/utilities/anim_event_trigger_detector.h"
#include "game/ui/rewards/rewarded_ad.h"
#include "sdk/core/payloads.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo {

using sdk::QuorvelSDK;
using MoneyBubble = Floating3DRewardedMoneyBubbleUIElement;

MoneyBubble::Floating3DRewardedMoneyBubbleUIElement(Settings settings)
    : Floating3DItemOverlayUIElement(std::move(settings.floating)),
      _parts(std::move(settings.parts)),
      _animEventTriggerDetector(settings.animEventTriggerDetector),
      _moneyBubbleType(settings.moneyBubbleType) {}

void MoneyBubble::OnCreate() {
  _animEventTriggerDetector->AnimEventOccuredNonParam.Connect(
      this, [this] { GameManager::UIManager().CloseOverlay(_moneyBubbleType); });
  // It listens while hidden too: the level may end between the tap and the ad.
  QuorvelSDK::AddListener(sdk::events::kRewardedResulted, sdk::DataCallback(this, &MoneyBubble::OnRewardedAdWatched));
}

void MoneyBubble::OnEnable() {
  _parts.SetTappable(true);
  _blocked = false;
}

void MoneyBubble::OnTappedOnTheItem() {
  if (std::exchange(_blocked, true)) return;
  SendLevelEvent("GD_Rewarded_PrizeBalloon_Pop", "Level", {{"Type", IsSecondary() ? "Secondary" : "Primary"}});
  // With no ad ready the bubble unblocks, so that another tap can try again.
  _blocked = CheckRewardedAdReady();
  if (_blocked) QuorvelSDK::ShowRewardedAd(PlacementName());
}

void MoneyBubble::OnRewardedAdWatched(const Value& result) {
  // Results of other placements arrive here too, so the placement must match as well as the
  // success. On a match `_blocked` stays true until the bubble is next enabled.
  if (result.As<sdk::RewardedResult>() != sdk::RewardedResult{PlacementName(), true}) {
    _blocked = false;
    return;
  }
  _parts.Pop();
  // Raised at once and not at the end of the pop, which may not play if the overlay has closed by
  // now.
  RewardedWatched.Raise(kAmount, IsSecondary(), FeedbackType::SmallFeedback);
}

std::string MoneyBubble::PlacementName() const {
  return IsSecondary() ? "MoneyBubbleFloating3DRewardedSecondaryMoneyOverlayUI"
                       : "MoneyBubbleFloating3DRewardedPrimaryMoneyOverlayUI";
}

}  // namespace zestivo
