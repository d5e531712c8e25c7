/*
 * Recognises an open dialog and the two kinds of house ad, and answers them. The handlers use
 * Dialog::Top() and HouseAd::Showing() without a null check, which relies on Pilot asking
 * isPresent before it resumes a routine.
 */
#include "engine/ui/dialog.h"
#include "sdk/backends/house_ads/house_ad.h"
#include "tools/autoplay/interruptions/interruptions.h"

namespace zestivo::autoplay {
namespace {

using sdk::HouseAd;

constexpr float kShareClosedEarly = 0.2f;

bool IsDialogOpen() { return Dialog::Top(); }

Routine AnswerDialog(Finger& finger) { return TapAnyButton(finger, Dialog::Top()->GetNode()); }

bool IsInterstitialShowing() { return HouseAd::Showing() && !HouseAd::Showing()->IsRewarded(); }

bool IsRewardedAdShowing() { return HouseAd::Showing() && HouseAd::Showing()->IsRewarded(); }

Routine CloseInterstitial(Finger& finger) { return TapAnyButton(finger, HouseAd::Showing()->GetNode()); }

Routine WatchRewardedAd(Finger& finger) {
  const Node& ad = HouseAd::Showing()->GetNode();
  // If this closes the ad, Pilot drops the routine here. Otherwise it waits out the countdown and
  // claims the reward.
  if (finger.Whim().Chance(kShareClosedEarly)) co_await TapButton(finger, ad, HouseAd::kCloseButton);
  co_await RealSeconds(HouseAd::kCountdownSeconds);
  co_await TapButton(finger, ad, HouseAd::kClaimButton);
}

}  // namespace

// A const at namespace scope is private to its file unless it is declared extern, and
// interruptions.cpp links to these.
extern const Interruption kDialog{"dialog", IsDialogOpen, AnswerDialog};
extern const Interruption kInterstitial{"interstitial", IsInterstitialShowing, CloseInterstitial};
extern const Interruption kRewardedAd{"rewarded-ad", IsRewardedAdShowing, WatchRewardedAd};

}  // namespace zestivo::autoplay
