/*
 * Connects the ad, tracker and custom events to the attribution and analytics reports.
 * Opportunities and starts go to one shared `AdTracking`, whose ids and timer are filled in as the
 * mediation and the tracker become ready. A banner needs two events: its start just stores the ad,
 * and its paid revenue then adds to the total and reports the stored ad. Impression data and
 * custom events go to the attribution service without passing through `AdTracking`.
 */
#include "sdk/services/attribution/quorvel_app_tracking.h"

#include <limits>

#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/sdk_config.h"
#include "sdk/core/user_data.h"
#include "sdk/core/utilities/dictionary_utilities.h"
#include "sdk/services/ads/ad_events.h"
#include "sdk/services/analytics/analytics_payloads.h"
#include "sdk/services/attribution/ad_tracking.h"
#include "sdk/services/attribution/lifetime_value.h"
#include "sdk/services/attribution/quorvel_attribution.h"
#include "sdk/services/data_keys.h"

namespace zestivo::sdk {
namespace {

using AdType = QuorvelAppTracking::AdType;

constexpr ListenerOptions kFirst{.position = 0};

AdTracking& Tracking() {
  // Created at the first call, so it is there for whichever listener or hook needs it first.
  static AdTracking tracking;
  return tracking;
}

// The latest banner start, kept until its revenue is paid. A newer start replaces it, and before
// the first one it is a default `QuorvelAdInfo`.
QuorvelAdInfo& LastBannerData() {
  static QuorvelAdInfo ad;
  return ad;
}

Callback SendingAnalyticEvent(const char* name) {
  return [name] { QuorvelSDK::SendAnalyticEvent(name, {}, WithGameProgress()); };
}

Callback TrackingOpportunity(AdType type) {
  return [type] { Tracking().HandleAdOppTracking(type); };
}

DataCallback TrackingStart(AdType type) {
  return [type](const Value& ad) { Tracking().HandleAdStartTracking(ad.As<QuorvelAdInfo>(), type); };
}

void BannerStartCallbackHandler(const Value& ad) { LastBannerData() = ad.As<QuorvelAdInfo>(); }
void OnImpressionDataReady(const Value& data) { QuorvelAttribution::TrackRevenue(data.As<QuorvelAdImpressionData>()); }

}  // namespace

void QuorvelAppTracking::Init() {
  ListenToAds();
  QuorvelSDK::AddListener(events::kAppTrackerCustomEvent, &CustomAppTrackingEventHandler);
  LifetimeValue::Init();
  // The tracker may have become ready before this runs, and a listener added now would miss that.
  // Otherwise the handler asks for the first place, so that the conversion steps and the timer are
  // set before later listeners of the event run.
  if (QuorvelSDK::IsEventEmitted(events::kAppTrackerInitialized)) {
    OnAppTrackerInitialized();
  } else {
    QuorvelSDK::AddListener(events::kAppTrackerInitialized, &OnAppTrackerInitialized, kFirst);
  }
  // Until their events occur, both ids are reported as "NOT-SET". Afterwards an id that is not in
  // the store is null, which tells "none stored" from "too early".
  QuorvelSDK::DoIfOrWhenOccured(events::kMediationInitialized, [] {
    Tracking().MediationUserId = UserData::Load<OptionalText>(keys::kMediationUserId, {});
  });
  QuorvelSDK::DoIfOrWhenOccured(events::kAppTrackerInitialized, [] {
    Tracking().AttributionId = UserData::Load<OptionalText>(keys::kAttributionId, {});
  });
}

void QuorvelAppTracking::ListenToAds() {
  QuorvelSDK::AddListener(events::kAdError, &AdErrorHandler);
  QuorvelSDK::AddListener(events::kInterstitialGapOpportunity, SendingAnalyticEvent("AD_INT_GOPP"));
  QuorvelSDK::AddListener(events::kInterstitialMissedOpportunity, SendingAnalyticEvent("AD_INT_MOPP"));
  // These two run before the game-progress provider records the opportunity's level.
  QuorvelSDK::AddListener(events::kInterstitialOpportunity, TrackingOpportunity(AdType::Interstitial), kFirst);
  QuorvelSDK::AddListener(events::kRewardedOpportunity, TrackingOpportunity(AdType::Rewarded), kFirst);
  QuorvelSDK::AddListener(events::kBanner.start, &BannerStartCallbackHandler);
  QuorvelSDK::AddListener(events::kInterstitial.start, TrackingStart(AdType::Interstitial));
  QuorvelSDK::AddListener(events::kRewarded.start, TrackingStart(AdType::Rewarded));
  QuorvelSDK::AddListener(events::kBanner.revenuePaid, &BannerRevenueCallbackHandler);
  QuorvelSDK::AddListener(events::kImpressionDataReady, &OnImpressionDataReady);
}

void QuorvelAppTracking::InitializeSocialILRD() {
  const auto token = SDKConfig::GetConfigSafe<std::string>(SDKConfigKeys::STR_ATTRIBUTION_SOCIAL_ILRD_EVENT_ID, "");
  // Without a token no listener is added, so this report stays off.
  if (token.empty()) return;
  // The token is copied into the listener, so a later change of the configuration does not affect
  // it. An ad without a revenue sends nothing.
  const DataCallback forward = [token](const Value& ad) {
    const std::optional<double> revenue = ad.As<QuorvelAdInfo>().Revenue;
    if (!revenue) return;
    AppTrackingEvent event(token);
    event.setRevenue(*revenue, CURRENCY_TYPE);
    QuorvelAttribution::TrackEvent(event);
  };
  // An interstitial is forwarded at its start, a banner when its revenue is paid. Rewarded ads are
  // not forwarded.
  QuorvelSDK::AddListener(events::kInterstitial.start, forward);
  QuorvelSDK::AddListener(events::kBanner.revenuePaid, forward);
}

void QuorvelAppTracking::OnAppTrackerInitialized() {
  HandleInformationFlowConsent();
  LifetimeValue::InitializeConversionSteps();
  // The largest float as duration keeps the timer from running out in practice, so it serves as a
  // stopwatch that counts from the tracker's readiness.
  Tracking().OpportunityTimer.SetDuration(std::numeric_limits<float>::max()).Start();
}

void QuorvelAppTracking::HandleInformationFlowConsent() {
  QuorvelAttribution::RetrieveIfInformationIsGatherable(
      [](bool gatherable) { QuorvelSDK::UpdateUserProperty("QV_CGI", gatherable ? 1 : 0); });
}

void QuorvelAppTracking::AdErrorHandler(const Value& data) {
  const auto& event = data.As<AnalyticEvent>();
  QuorvelSDK::SendAnalyticEvent(event.name, event.parameters);
}

void QuorvelAppTracking::BannerRevenueCallbackHandler(const Value& adInfo) {
  // The revenue has to be present: `value()` throws without one, and then neither the total nor
  // the report is touched. Adding comes first, so that the report's `UserLTV` can include this
  // payment.
  LifetimeValue::AddRevenue(LifetimeValue::kBannerTotal, adInfo.As<QuorvelAdInfo>().Revenue.value());
  Tracking().HandleAdStartTracking(LastBannerData(), AdType::Banner);
}

void QuorvelAppTracking::CustomAppTrackingEventHandler(const Value& data) {
  const auto& event = data.As<AnalyticEvent>();
  // Works on a copy, as the event is const and may go to other listeners as well. Absent
  // parameters become an empty table, to which the progress can still be added.
  Table parameters = event.parameters.value_or(Table());
  if (AsksForGameProgress(event.options)) {
    DictionaryUtilities::AddRange(parameters, AdTracking::GameProgress(), DictionaryUtilities::ConflictMode::SKIP);
  }
  QuorvelAttribution::TrackEvent(event.name, parameters);
}

}  // namespace zestivo::sdk
