/*
 * Reports an ad's start and an ad opportunity to the attribution service and to analytics. A table
 * indexed by ad type supplies the event names, the tokens and the counters. Starting an
 * interstitial or rewarded ad first counts the show and its revenue, then describes the ad, so
 * that the description can pick up the raised lifetime value. An opportunity changes no counter:
 * it reads the number of shows that the starts left in the session data.
 */
#include "sdk/services/attribution/ad_tracking.h"

#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/sdk_config.h"
#include "sdk/core/user_data.h"
#include "sdk/core/user_session_data.h"
#include "sdk/core/utilities/dictionary_utilities.h"
#include "sdk/services/ads/ad_events.h"
#include "sdk/services/analytics/analytics_payloads.h"
#include "sdk/services/analytics/in_game_analytics_provider.h"
#include "sdk/services/attribution/lifetime_value.h"
#include "sdk/services/attribution/quorvel_attribution.h"
#include "sdk/services/data_keys.h"

namespace zestivo::sdk {
namespace {

using namespace DictionaryUtilities;
using enum SDKConfigKeys;
using AdType = AdTracking::AdType;

// What differs between the ad types. The banner's entry fills the two start fields and leaves the
// rest empty, so `CountShow` and `ReportOpportunity` must not be given a banner.
struct Format {
  std::string_view startEvent;
  SDKConfigKeys startToken;
  std::string_view opportunityEvent;
  SDKConfigKeys opportunityToken;
  std::string_view revenueProperty;
  std::string_view countProperty;
  std::string_view sessionCount;
};

const Format& FormatOf(AdType type) {
  // The entries have to stand in the order of the values of `AdType`, for the cast below uses the
  // value as the index.
  static constexpr Format kFormats[] = {
      {"AD_BANNER_START_Mediation", STR_ATTRIBUTION_BANNER_EVENT_ID},
      {"AD_INT_START_Mediation", STR_ATTRIBUTION_INTERSTITIAL_EVENT_ID, "AD_INT_OPP",
       STR_ATTRIBUTION_INTERSTITIAL_OPP_EVENT_ID, LifetimeValue::kInterstitialTotal, "QV_count_INT", "INT_SHOW_COUNT"},
      {"AD_REW_START_Mediation", STR_ATTRIBUTION_REWARDED_EVENT_ID, "AD_REW_OPP", STR_ATTRIBUTION_REWARDED_OPP_EVENT_ID,
       LifetimeValue::kRewardedTotal, "QV_count_RV", "REW_SHOW_COUNT"},
  };
  return kFormats[static_cast<int>(type)];
}

constexpr std::string_view kProgressKeys[] = {"LevelIndex", "LevelTag", "TriggerAction", "PrevOppLevelIndex"};
/// What analytics gets of an ad's start.
constexpr std::string_view kAnalyticKeys[] = {"ShowOrder",   "adUnit",      "country",          "ab",
                                              "segmentName", "adNetwork",   "instanceName",     "instanceId",
                                              "impSource",   "med_user_id", "attribution_ad_id"};

int ShowsInThisProcess(const Format& format) {
  return UserSessionData::GetUserSessionValue(format.sessionCount, 0).As<int>();
}

/// Gives the show's number in this process.
int CountShow(const Format& format, std::optional<double> revenue) {
  // A show without a revenue still counts as a show. A negative amount is raised to 0, so that it
  // cannot lower the total.
  if (revenue) LifetimeValue::AddRevenue(format.revenueProperty, std::max(0.0, *revenue));
  LifetimeValue::CountAd(format.countProperty);
  const int order = ShowsInThisProcess(format) + 1;
  UserSessionData::SetUserSessionValue(format.sessionCount, order);
  return order;
}

const char* StatusOf(AdType type) {
  // The gap is asked about first, so an interstitial within it gives "gapNotReached" even if one
  // is loaded. A result of "showed" means that an ad was ready at this moment; nothing here waits
  // for the show itself.
  if (type == AdType::Interstitial && QuorvelSDK::IsInterstitialInGap()) return "gapNotReached";
  const bool isReady = type == AdType::Rewarded ? QuorvelSDK::IsRewardedAdReady() : QuorvelSDK::IsInterstitialAdReady();
  return isReady ? "showed" : "notFilled";
}

// Six decimals keep the small amounts of single ads readable: 0.00123 becomes "0.001230", where
// two decimals would leave "0.00".
std::string Dollars(double amount) { return fmt::format("{:.6f}", amount); }

void LoggingFailure(const auto& report) {
  // What was done before the exception stays done: a show that `ReportStart` has counted keeps its
  // number even if a later report throws.
  try {
    report();
  } catch (const std::exception& failure) {
    QuorvelSDK::LogErrorFormat("QuorvelAppTracking Send App Tracking Analytic Exception \n|-{}", failure.what());
  }
}

}  // namespace

Table AdTracking::GameProgress() {
  return GetSubDictionary(InGameAnalyticsProvider::GetGameProgressTracingParameters(), kProgressKeys);
}

void AdTracking::HandleAdStartTracking(const QuorvelAdInfo& ad, AdType type) const {
  LoggingFailure([&] { ReportStart(ad, type); });
}

void AdTracking::HandleAdOppTracking(AdType type) const {
  LoggingFailure([&] { ReportOpportunity(type); });
}

void AdTracking::ReportStart(const QuorvelAdInfo& ad, AdType type) const {
  const Format& format = FormatOf(type);
  AppTrackingEvent event(SDKConfig::GetConfig<std::string>(format.startToken));
  Table description;
  // Counting comes before `Describe`, which reads the lifetime value that the new revenue may have
  // raised. A banner gets no number here, and its revenue has already been added by the caller,
  // `BannerRevenueCallbackHandler`.
  if (type != AdType::Banner) description.Set("ShowOrder", std::to_string(CountShow(format, ad.Revenue)));
  AddRange(description, Describe(ad), ConflictMode::SKIP);

  event.addCallbackParameters(description);
  // The attribution service is handed the progress as a table, while the analytics call below asks
  // for it through its options.
  QuorvelAttribution::TrackEvent(event, GameProgress());
  QuorvelSDK::SendAnalyticEvent(format.startEvent, GetSubDictionary(description, kAnalyticKeys), WithGameProgress());
  // A revenue of 0 is announced too, since the test is whether there is one at all.
  if (ad.Revenue) QuorvelSDK::SendSDKEvent(events::kAdRevenueUpdated, Value::Record(ad));
}

Table AdTracking::Describe(const QuorvelAdInfo& ad) const {
  Table description{{"med", MEDIATION_NAME},
                    {"auctionId", ad.AuctionID},
                    {"adUnit", ad.AdUnit},
                    {"country", ad.Country},
                    {"ab", ad.AB},
                    {"segmentName", ad.SegmentName},
                    {"adNetwork", ad.AdNetwork},
                    {"instanceName", ad.InstanceName},
                    {"instanceId", ad.InstanceId},
                    {"precision", ad.Precision},
                    {"encryptedCPM", ad.EncryptedCPM},
                    {"impSource", ad.ImpressionSource},
                    {"med_user_id", MediationUserId},
                    {"attribution_ad_id", AttributionId}};
  // An absent amount leaves its key out, so that it cannot be taken for 0. `UserLTV` is set in
  // either case, as "0.000000" if nothing is stored yet.
  if (ad.Revenue) description.Set("revenue", Dollars(*ad.Revenue));
  if (ad.LifetimeRevenue) description.Set("lifetimeRevenue", Dollars(*ad.LifetimeRevenue));
  description.Set("UserLTV", Dollars(UserData::Load(keys::kLifetimeValue, 0.0)));
  return description;
}

void AdTracking::ReportOpportunity(AdType type) const {
  const Format& format = FormatOf(type);
  const auto token = SDKConfig::GetConfig<std::string>(format.opportunityToken);
  // The time's key depends on the shows counted so far. At 12.5 on the timer, an opportunity
  // before the first show of its type gives "first" with "12.50", and one after it gives "gap"
  // with "12.50".
  Table parameters{
      {ShowsInThisProcess(format) == 0 ? "first" : "gap", fmt::format("{:.2f}", OpportunityTimer.ElapsedTime())},
      {"status", StatusOf(type)},
      {"med_user_id", MediationUserId},
      {"attribution_ad_id", AttributionId}};
  // Both reports list the progress in the attribution service's order.
  AddRange(parameters, GameProgress(), ConflictMode::SKIP);
  QuorvelSDK::SendAppTrackingEvent(token, parameters, WithGameProgress());
  QuorvelSDK::SendAnalyticEvent(format.opportunityEvent, parameters, WithGameProgress());
}

}  // namespace zestivo::sdk
