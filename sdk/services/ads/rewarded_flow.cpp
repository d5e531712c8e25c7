/*
 * Runs the cycle of a rewarded ad: load, show, report, load again. `ShowRewarded` notes the tag
 * and lets the pipeline choose between `Show` and `Refuse`; the service's callbacks then report
 * each stage, and a closed or failed show goes through `EndShow`, which asks for the next ad.
 * `_rewardedImpressionSource` holds a tag from `Show` until `EndShow` and blocks a second show
 * meanwhile. The constructor connects the callbacks, but the pipeline has no conditions or
 * callbacks until `Start` has run.
 */
#include "sdk/services/ads/rewarded_flow.h"

#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "sdk/backends/backends.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/user_data.h"
#include "sdk/services/ads/ad_reporter.h"

namespace zestivo::sdk {
namespace {

using events::kRewarded;

constexpr AdReporter kReporter(QuorvelAdType::REWARDED, "AD_REW_");
// Key of the stored description, written at each load and read back at the next construction;
// under a new name, descriptions that are already stored would no longer be found.
constexpr std::string_view kLastLoadedAd = "MediationWorkAround_LastLoadedAdInfo";

MediationService& Service() { return *Backends::Get().mediation; }

// Empty text gives no ad, and so does text that fails to parse: a damaged entry costs a warning
// and does not stop the constructor.
std::optional<ServiceAdInfo> LastAdOfEarlierRun() {
  try {
    const auto json = UserData::Load<std::string>(kLastLoadedAd, "");
    if (!json.empty()) return ServiceAdInfo::FromFields(ParseJson(json).As<Table>());
  } catch (const std::exception& failure) {
    Log::Warning(fmt::format("The stored description of an ad cannot be read: {}", failure.what()));
  }
  return std::nullopt;
}

}  // namespace

void RewardedFlow::LoadRewarded() {
  kReporter.Send(kRewarded.loadRequested, kReporter.Info());
  Service().LoadRewarded();
  kReporter.SendStep("LOAD_REQUESTED");
}

bool RewardedFlow::IsRewardedReady() { return Service().IsRewardedAvailable(); }

void RewardedFlow::SendResult(const std::string& tag, bool rewarded) {
  QuorvelSDK::SendSDKEvent(events::kRewardedResulted, Value::Record(RewardedResult{tag, rewarded}));
}

RewardedFlow::RewardedFlow() : _lastLoadedRewAdInfo(LastAdOfEarlierRun()) {
  MediationService::Callbacks& service = Service().Rewarded;
  service.Ready.Connect(this, &RewardedFlow::OnRewardedAdLoadedEvent);
  service.Available.Connect(this, &RewardedFlow::OnRewardedAdLoadedEvent);
  service.LoadFailed.Connect(this, &RewardedFlow::OnRewardedAdLoadFailedEvent);
  service.Unavailable.Connect(this, &RewardedFlow::OnRewardedVideoAdUnavailable);
  service.Opened.Connect(this, &RewardedFlow::OnRewardedAdDisplayedEvent);
  service.ShowFailed.Connect(this, &RewardedFlow::OnRewardedAdFailedToDisplayEvent);
  service.Clicked.Connect(this, &RewardedFlow::OnRewardedAdClickedEvent);
  service.Closed.Connect(this, &RewardedFlow::OnRewardedAdHiddenEvent);
  // One notice feeds two handlers: the first reports the revenue, and only if the ad has one; the
  // second records the reward whatever the revenue.
  service.Rewarded.Connect(this, &RewardedFlow::OnRewardedAdRevenuePaidEvent);
  service.Rewarded.Connect(this, &RewardedFlow::OnRewardedAdReceivedRewardEvent);
}

void RewardedFlow::Start() {
  _rewardedSpamPreventTimer.SetDuration(kSpamGuardSeconds).Start();
  _rewardedPipeline->AddFailCondition([this] { return _rewardedImpressionSource.has_value(); })
      .AddSuccessCondition([this] { return _rewardedSpamPreventTimer.IsDone(); })
      .AddSuccessCondition(&IsRewardedReady)
      .AddSuccessCallback([this] { Show(); })
      .AddFailCallback([this] { Refuse(_requestedTag); })
      .SetRunRepeatedly();
}

void RewardedFlow::ShowRewarded(const std::string& tag) {
  QuorvelSDK::SendSDKEvent(events::kRewardedOpportunity);
  // Stored before `Evaluate`, since both pipeline callbacks take the tag from here.
  _requestedTag = tag;
  _rewardedPipeline->Evaluate();
}

void RewardedFlow::Refuse(const std::string& tag) const {
  // With "shop" showing, a second "shop" is left for the running show to answer, while "revive"
  // gets its false at once. With nothing showing the optional is empty and differs from every tag,
  // so the answer goes out.
  if (_rewardedImpressionSource != tag) SendResult(tag, false);
}

void RewardedFlow::Show() {
  // The reward flag belongs to one show; left over from the last one, it would make an unrewarded
  // show count as rewarded.
  _rewardedResult = false;
  _rewardedImpressionSource = _requestedTag;
  QuorvelAdInfo info = DescribeLoadedAd();
  info.ImpressionSource = _requestedTag;
  kReporter.Send(kRewarded.start, info);
  QuorvelSDK::SendSDKEvent(kRewarded.justBeforeStart);
  Service().ShowRewarded(info.ImpressionSource);
  _rewardedSpamPreventTimer.Restart();
}

QuorvelAdInfo RewardedFlow::DescribeLoadedAd() const {
  if (_lastLoadedRewAdInfo) return kReporter.Info(*_lastLoadedRewAdInfo);
  // With no ad known from this run or an earlier one, listeners still get a record with a revenue
  // of 0.0 and the network "NullAdInfo".
  QuorvelAdInfo info = kReporter.Info();
  info.Country = QuorvelSDK::GetCountry();
  info.Revenue = 0.0;
  info.AdNetwork = "NullAdInfo";
  return info;
}

std::string RewardedFlow::EndShow() {
  LoadRewarded();
  // Emptied before the callers send the result, so that a listener that asks for another ad at
  // that moment is not refused on account of a show that has ended. With no show running the tag
  // comes back as "".
  return std::exchange(_rewardedImpressionSource, std::nullopt).value_or("");
}

void RewardedFlow::OnRewardedAdLoadedEvent(const ServiceAdInfo& ad) {
  _lastLoadedRewAdInfo = ad;
  _retry.BackToShortest();
  UserData::Save(kLastLoadedAd, ToJson(ad.Fields()));
  kReporter.Report(kRewarded.loaded, kReporter.Info(ad), "LOADED");
}

void RewardedFlow::OnRewardedAdLoadFailedEvent(const ServiceAdError& error) {
  _retry.Schedule();
  kReporter.SendFailure(kRewarded.loadFailed, error);
  kReporter.SendErrorEvent("REQ_ERROR", error);
  kReporter.CheckForNoFillError(error);
}

void RewardedFlow::OnRewardedAdDisplayedEvent(const ServiceAdInfo& ad) {
  kReporter.Report(kRewarded.displayed, kReporter.Info(ad), "DISPLAYED");
}

void RewardedFlow::OnRewardedAdFailedToDisplayEvent(const ServiceAdError& error, const ServiceAdInfo& ad) {
  const std::string tag = EndShow();
  kReporter.SendFailure(kRewarded.displayFailed, error, &ad);
  SendResult(tag, false);
  kReporter.SendErrorEvent("SHOW_ERROR", error, {{"adNetwork", ad.adNetwork}});
}

void RewardedFlow::OnRewardedAdClickedEvent(const ServiceAdInfo& ad, const ServicePlacement& placement) {
  kReporter.Report(kRewarded.clicked, kReporter.Info(ad, placement), "CLICKED");
}

void RewardedFlow::OnRewardedAdHiddenEvent(const ServiceAdInfo& ad) {
  // Copied first: a listener of the events sent below may start a new show, and `Show` clears the
  // flag.
  const bool rewarded = _rewardedResult;
  QuorvelAdInfo info = kReporter.Info(ad);
  info.ImpressionSource = EndShow();
  kReporter.Send(kRewarded.hidden, info);
  SendResult(info.ImpressionSource, rewarded);
  kReporter.SendStep("HIDDEN");
}

void RewardedFlow::OnRewardedAdRevenuePaidEvent(const ServiceAdInfo& ad, const ServicePlacement& placement) {
  if (ad.revenue) kReporter.Report(kRewarded.revenuePaid, kReporter.Info(ad, placement), "REVENUE_PAID");
}

void RewardedFlow::OnRewardedAdReceivedRewardEvent(const ServiceAdInfo& ad, const ServicePlacement& placement) {
  // Stays set until the next `Show`; `OnRewardedAdHiddenEvent` takes the result it sends from
  // here.
  _rewardedResult = true;
  kReporter.Send(events::kRewardReceived, kReporter.Info(ad, placement));
}

}  // namespace zestivo::sdk
