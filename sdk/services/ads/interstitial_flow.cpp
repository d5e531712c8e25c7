/*
 * Runs the life of an interstitial: load, wait for the gap, show on request, report, and load the
 * next. A request stores its source and evaluates one of two pipelines, and a pipeline that passes
 * calls Show. The service's callbacks then report the outcome, and both closing and a failed show
 * ask for a new ad. The gap timer is restarted by the hidden events on the bus, so the listeners
 * added in Start must be there before the first ad is closed.
 */
#include "sdk/services/ads/interstitial_flow.h"

#include <utility>

#include "sdk/backends/backends.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/services/ads/ad_reporter.h"
#include "sdk/services/analytics/quorvel_remote_config.h"

namespace zestivo::sdk {
namespace {

using enum SDKConfigKeys;
using events::kInterstitial;

constexpr AdReporter kReporter(QuorvelAdType::INTERSTITIAL, "AD_INT_");

MediationService& Service() { return *Backends::Get().mediation; }
int ConfiguredGap() { return SDKConfig::GetConfig<int>(INT_INTERSTITIAL_SHOW_GAP); }
// Without a setting of its own, the gap after a rewarded ad equals the ordinary one.
int ConfiguredGapAfterRewarded() {
  return SDKConfig::GetConfigSafe(INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, ConfiguredGap());
}

}  // namespace

void InterstitialFlow::EnableInterstitial() {
  // Loads only on a change from disabled to enabled, so a repeated call sends no second request.
  if (!std::exchange(_isInterstitialEnabled, true)) LoadInterstitial();
}

void InterstitialFlow::LoadInterstitial() {
  // This also ends the chain of retries and reloads once interstitials are disabled.
  if (!_isInterstitialEnabled) return;
  kReporter.Send(kInterstitial.loadRequested, kReporter.Info());
  Service().LoadInterstitial();
  kReporter.SendStep("LOAD_REQUESTED");
}

bool InterstitialFlow::IsInterstitialReady() { return Service().IsInterstitialReady(); }

InterstitialFlow::InterstitialFlow()
    : _intShowGap(ConfiguredGap()), _intShowGapAfterRewarded(ConfiguredGapAfterRewarded()) {
  MediationService::Callbacks& service = Service().Interstitial;
  service.Ready.Connect(this, &InterstitialFlow::OnInterstitialLoadedEvent);
  service.LoadFailed.Connect(this, &InterstitialFlow::OnInterstitialLoadFailedEvent);
  service.Opened.Connect(this, &InterstitialFlow::OnInterstitialDisplayedEvent);
  service.ShowFailed.Connect(this, &InterstitialFlow::OnInterstitialAdFailedToDisplayEvent);
  service.Clicked.Connect(this, &InterstitialFlow::OnInterstitialClickedEvent);
  service.Closed.Connect(this, &InterstitialFlow::OnInterstitialHiddenEvent);
  service.ShowSucceeded.Connect(this, &InterstitialFlow::OnInterstitialAdRevenuePaidEvent);
}

void InterstitialFlow::Start() {
  // Set before the gap starts. The event goes out when a gap runs to its end, which a new restart
  // puts off.
  _interstitialShowGapTimer.SetOnComplete([] { QuorvelSDK::SendSDKEvent(events::kInterstitialMissedOpportunity); });
  RestartGap(_intShowGap);
  BuildPipelines();
  QuorvelSDK::AddListener(kInterstitial.hidden, {this, [this](const Value&) { RestartGap(_intShowGap); }});
  if (SDKConfig::GetConfigSafe(BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED, true)) {
    // This listener starts the gap with the rewarded length, read when the event arrives, so later
    // changes to it count.
    QuorvelSDK::AddListener(events::kRewarded.hidden,
                            {this, [this](const Value&) { RestartGap(_intShowGapAfterRewarded); }});
  }
  Service().Rewarded.Closed.Connect(this, [this] { _isLastAdRewarded = true; });
}

void InterstitialFlow::BuildPipelines() {
  // The pipeline can also fail because no ad is loaded. Asking for readiness here keeps that case
  // out, so the event means that an ad was there and the gap held it back.
  const auto reportBlockedByGap = [] {
    if (IsInterstitialReady()) QuorvelSDK::SendSDKEvent(events::kInterstitialGapOpportunity);
  };
  // Added to this pipeline alone, which is what lets the gapless one ignore the timer.
  _interstitialPipeline->AddSuccessCondition([this] { return !IsInterstitialInGap(); })
      .AddFailCallback(reportBlockedByGap);
  // The list copies the shared pointers, not the pipelines, so the members themselves are set up
  // here.
  for (const auto& pipeline : {_interstitialPipeline, _noTouchInterstitialPipeline}) {
    pipeline->AddSuccessCondition(&IsInterstitialReady).AddSuccessCallback([this] { Show(); }).SetRunRepeatedly();
  }
}

void InterstitialFlow::OnRCFetchCompleted() {
  _intShowGap = QuorvelSDK::RC_GetInt(QuorvelRemoteConfig::kGapKey, ConfiguredGap());
  // The new length must be set before the restart below, which would otherwise run with the old
  // one.
  _interstitialShowGapTimer.SetDuration(static_cast<float>(_intShowGap));
  _intShowGapAfterRewarded =
      QuorvelSDK::RC_GetInt(QuorvelRemoteConfig::kGapAfterRewardedKey, ConfiguredGapAfterRewarded());
  // A gap that had already run out begins again: if 30 had passed and the fetched value is 60, a
  // new gap of 60 starts.
  if (_interstitialShowGapTimer.IsDone()) _interstitialShowGapTimer.Restart();
}

void InterstitialFlow::SetInterstitialGapDuration(int seconds) {
  _intShowGap = seconds;
  // After a rewarded ad the running gap is left alone. A new value of 45 is then just stored, and
  // RestartGap uses it when the next interstitial is hidden.
  if (!_isLastAdRewarded) _interstitialShowGapTimer.AlterDuration(static_cast<float>(seconds));
}

void InterstitialFlow::SetInterstitialGapDurationAfterRewarded(int seconds) {
  _intShowGapAfterRewarded = seconds;
  // The mirror case: the running timer changes only while the last closed ad was a rewarded one.
  if (_isLastAdRewarded) _interstitialShowGapTimer.AlterDuration(static_cast<float>(seconds));
}

void InterstitialFlow::RestartGap(int seconds) {
  _interstitialShowGapTimer.SetDuration(static_cast<float>(seconds)).Restart();
}

void InterstitialFlow::Request(Pipeline& pipeline, const std::string& impressionSource) {
  // Show takes no argument from the pipeline and reads the source from this field, so it must be
  // set before Evaluate.
  _interstitialImpressionSource = impressionSource;
  if (!_isInterstitialEnabled) return;
  QuorvelSDK::SendSDKEvent(events::kInterstitialOpportunity);
  pipeline.Evaluate();
}

void InterstitialFlow::Show() {
  // The service has not yet named the ad it will show, so the start event describes the one loaded
  // last.
  QuorvelAdInfo info = kReporter.Info(_lastLoadedIntAdInfo);
  info.ImpressionSource = _interstitialImpressionSource;
  kReporter.Send(kInterstitial.start, info);
  // NoTouchInterstitialController hooks its outcome listeners on this event, so it must come
  // before the service is asked to show.
  QuorvelSDK::SendSDKEvent(kInterstitial.justBeforeStart);
  Service().ShowInterstitial(_interstitialImpressionSource);
}

void InterstitialFlow::OnInterstitialLoadedEvent(const ServiceAdInfo& ad) {
  _lastLoadedIntAdInfo = ad;
  // After a success, the next failure waits the first delay again.
  _retry.BackToShortest();
  kReporter.Report(kInterstitial.loaded, kReporter.Info(ad), "LOADED");
}

void InterstitialFlow::OnInterstitialLoadFailedEvent(const ServiceAdError& error) {
  _retry.Schedule();
  kReporter.SendFailure(kInterstitial.loadFailed, error);
  kReporter.SendErrorEvent("REQ_ERROR", error);
  kReporter.CheckForNoFillError(error);
}

void InterstitialFlow::OnInterstitialDisplayedEvent(const ServiceAdInfo& ad) {
  kReporter.Report(kInterstitial.displayed, kReporter.Info(ad), "DISPLAYED");
}

void InterstitialFlow::OnInterstitialAdFailedToDisplayEvent(const ServiceAdError& error, const ServiceAdInfo& ad) {
  // The failed ad is given up and a new load is requested at once, without the retry delay.
  LoadInterstitial();
  kReporter.SendFailure(kInterstitial.displayFailed, error, &ad);
  kReporter.SendErrorEvent("SHOW_ERROR", error, {{"adNetwork", ad.adNetwork}});
  kReporter.CheckForNoFillError(error);
}

void InterstitialFlow::OnInterstitialClickedEvent(const ServiceAdInfo& ad, const ServicePlacement&) {
  kReporter.Report(kInterstitial.clicked, kReporter.Info(ad), "CLICKED");
}

void InterstitialFlow::OnInterstitialHiddenEvent(const ServiceAdInfo& ad) {
  LoadInterstitial();
  // This event also reaches the listener from Start, which restarts the ordinary gap.
  kReporter.Report(kInterstitial.hidden, kReporter.Info(ad), "HIDDEN");
  // From here on, SetInterstitialGapDuration may change the running timer again.
  _isLastAdRewarded = false;
}

void InterstitialFlow::OnInterstitialAdRevenuePaidEvent(const ServiceAdInfo& ad) {
  if (ad.revenue) kReporter.Report(kInterstitial.revenuePaid, kReporter.Info(ad), "REVENUE_PAID");
}

}  // namespace zestivo::sdk
