/*
 * Watches the touches and runs one routine at a time: Idle waits, then CountDown plays the notice
 * and requests a gapless interstitial. If no ad is loaded after the idle wait, the routine ends
 * and a listener for the loaded event takes over, going straight to the countdown. A touch stops
 * the routine, and lifting it starts a fresh idle wait. When the requested ad is displayed, the
 * cycle begins again.
 */
#include "sdk/services/ads/no_touch_interstitial_controller.h"

#include "engine/core/log.h"
#include "engine/input/touches.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/services/ads/ad_events.h"
#include "sdk/services/ads/no_touch_countdown.h"

namespace zestivo::sdk {

using events::kInterstitial;
using Controller = NoTouchInterstitialController;

void NoTouchInterstitialController::Enable() {
  // Must be set first, because StartFlow does nothing without it.
  _canShow = true;
  StartFlow();
}

void NoTouchInterstitialController::Disable() {
  // A listener waiting for an ad stays registered. When the ad loads, PlayAd removes it and,
  // seeing _canShow false, starts no countdown.
  StopFlow();
  _canShow = false;
}

void NoTouchInterstitialController::OnCreate() { Log::Error("NoTouchInterstitialController active!"); }

void NoTouchInterstitialController::OnUpdate() {
  const bool isTouched = Touches::Count() > 0;
  // Acts only when touching begins or ends: going from one finger to two changes nothing.
  if (std::exchange(_interacting, isTouched) == isTouched) return;
  isTouched ? OnStartedInteracting() : OnStoppedInteracting();
}

void NoTouchInterstitialController::StartFlow() {
  StopFlow();
  // While an ad is awaited, no new idle wait starts, so PlayAd stays the one way on and the
  // listener is not added twice.
  if (_canShow && !_waitingForAd) _flow = StartRoutine(Idle());
}

void NoTouchInterstitialController::StopFlow() {
  const Ref<Animator> animation = _settings.animation;
  // The exit is played only over a running countdown; otherwise it would flash the card on screen.
  if (animation && animation->IsInState(ANIMATION_PLAY_STR)) animation->Play(ANIMATION_TOUCH_EXIT_STR);
  StopRoutine(std::exchange(_flow, RoutineId::None));
}

Routine NoTouchInterstitialController::Idle() {
  co_await Seconds(_settings.animationStartTime);
  if (QuorvelSDK::IsInterstitialAdReady()) {
    co_await CountDown();
  } else {
    QuorvelSDK::AddListener(kInterstitial.loaded, {this, &Controller::PlayAd});
    _waitingForAd = true;
  }
}

Routine NoTouchInterstitialController::CountDown() {
  if (_settings.animation) _settings.animation->Play(ANIMATION_PLAY_STR);
  // As long as the entry clip, so the request goes out when the card has gone.
  co_await Seconds(_settings.animationDuration);
  RequestAd();
}

void NoTouchInterstitialController::PlayAd(const Value&) {
  // The listener serves one load; later ones must not start a countdown by themselves.
  if (std::exchange(_waitingForAd, false))
    QuorvelSDK::RemoveListener(kInterstitial.loaded, {this, &Controller::PlayAd});
  StopFlow();
  if (_canShow) _flow = StartRoutine(CountDown());
}

// A show starts inside the request or not at all, so no other request's ad is taken for ours.
void NoTouchInterstitialController::RequestAd() {
  // InterstitialFlow::Show sends this event before it calls the service, so the outcome listeners
  // are in place before there is an outcome.
  QuorvelSDK::AddListener(kInterstitial.justBeforeStart, {this, &Controller::OnShowStarting});
  QuorvelSDK::ShowInterstitialAdGapless("NoTouch");
  QuorvelSDK::RemoveListener(kInterstitial.justBeforeStart, {this, &Controller::OnShowStarting});
}

void NoTouchInterstitialController::OnShowStarting() {
  QuorvelSDK::AddListener(kInterstitial.displayed, {this, &Controller::OnIntDisplayed});
  QuorvelSDK::AddListener(kInterstitial.displayFailed, {this, &Controller::ForgetShow});
}

void NoTouchInterstitialController::OnIntDisplayed(const Value& adInfo) {
  // Removes both listeners, so an interstitial shown later by another request is not counted here.
  ForgetShow(adInfo);
  QuorvelSDK::SendAnalyticEvent(AD_INT_SHOWN);
  StartFlow();
}

// Also the handler for a failed show, which starts no new wait; the next lifted touch can do that.
void NoTouchInterstitialController::ForgetShow(const Value&) {
  QuorvelSDK::RemoveListener(kInterstitial.displayed, {this, &Controller::OnIntDisplayed});
  QuorvelSDK::RemoveListener(kInterstitial.displayFailed, {this, &Controller::ForgetShow});
}

NoTouchInterstitialController& AddNoTouchInterstitial(Node& parent) {
  Node& node = parent.AddChild("NoTouchInterstitial");
  Controller::Settings settings;
  // The same duration goes to the clip and to the controller, which keeps the two in step. The
  // controller stays idle until Enable is called.
  settings.animation = AddNoTouchCountdown(node, settings.animationDuration);
  return node.Add<Controller>(settings);
}

}  // namespace zestivo::sdk
