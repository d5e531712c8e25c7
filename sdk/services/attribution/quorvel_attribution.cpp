#include "sdk/services/attribution/quorvel_attribution.h"

#include "sdk/backends/backends.h"
#include "sdk/core/coroutine_runner.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/sdk_config.h"
#include "sdk/core/user_data.h"
#include "sdk/services/analytics/analytics_payloads.h"
#include "sdk/services/data_keys.h"
#include "sdk/services/service_events.h"

namespace zestivo::sdk {
namespace {

constexpr std::string_view kNoAdvertisingId = "00000000-0000-0000-0000-000000000000";

AttributionService& Service() { return *Backends::Get().attribution; }

/// The token of the consent-status event, from the service's start on.
std::string& ConsentStatusToken() {
  static std::string token;
  return token;
}

OptionalText UnlessEmpty(const OptionalText& text) { return text && !text->empty() ? text : std::nullopt; }

AttributionService::AdRevenue RevenueReportOf(const auto& ad) {
  AttributionService::AdRevenue report{
      .source = AttributionService::kMediationSource, .network = ad.AdNetwork, .unit = ad.AdUnit};
  if (ad.Revenue) report.revenue = {*ad.Revenue, CURRENCY_TYPE};
  return report;
}

}  // namespace

void QuorvelAttribution::Initialize() { QuorvelSDK::DoIfOrWhenOccured(events::kConsentAccepted, &RegisterToUpdate); }

void QuorvelAttribution::RegisterToUpdate() {
  QuorvelSDK::RemoveListener(events::kConsentAccepted, &RegisterToUpdate);
  QuorvelSDK::AddListener(events::kUpdate, &OnFirstFrameAfterConsent);
}

void QuorvelAttribution::OnFirstFrameAfterConsent() {
  Service().GetTrackingAuthorization();  // Asking makes the service settle it. The kit goes on whatever it is.
  QuorvelSDK::RemoveListener(events::kUpdate, &OnFirstFrameAfterConsent);
  QuorvelSDK::SendSDKEvent(events::kInternalTrackingAuthorizationResulted);
  QuorvelSDK::SendSDKEvent(events::kTrackingAuthorizationResulted);
  InitializeAttribution();
}

void QuorvelAttribution::InitializeAttribution() {
  ConsentStatusToken() = SDKConfig::GetConfig<OptionalText>(SDKConfigKeys::STR_ATTRIBUTION_UCS_ID).value_or("");
  Service().Start({.appToken = SDKConfig::GetConfig<std::string>(SDKConfigKeys::STR_ATTRIBUTION_APP_TOKEN),
                   .environment = AttributionService::Environment::Production,
                   .onAttributionChanged = &OnAttributionChanged,
                   .onEventFailure = &OnEventFailure});
  QuorvelSDK::DoIfOrWhenOccured(events::kCoroutineRunnerReady, [] {
    ReportMissingConsent();
    AwaitAttribution();
  });
}

void QuorvelAttribution::ReportMissingConsent() {
  if (UserData::Load<std::optional<bool>>(keys::kConsent, false) == true) return;
  if (!UserData::HasKey(keys::kConsent)) {
    UserData::Save(keys::kConsent, false);
    TrackUCS(false);
  }
  QuorvelSDK::DoIfOrWhenOccured(events::kConsentAccepted, [] { TrackUCS(true); });
}

void QuorvelAttribution::AwaitAttribution() {
  const auto announce = [] {
    OnAttributionChanged(Service().GetAttribution().value());
    QuorvelSDK::SendSDKEvent(events::kAppTrackerInitialized);
  };
  QuorvelSDK::CoroutineRunner().DoAfterCondition([] { return Service().GetAttribution().has_value(); }, announce);
}

void QuorvelAttribution::OnAttributionChanged(const AttributionService::Attribution& attribution) {
  QuorvelSDK::UpdateUserProperty("QV_Tracker", attribution.trackerToken.value_or("NULL_TOKEN"));
  QuorvelSDK::UpdateUserProperty("QV_TrackerName", attribution.trackerName.value_or("NULL_NAME"));
  QuorvelSDK::UpdateUserProperty(keys::kAttributionId, attribution.deviceId.value_or("NULL_UID"));
  QuorvelSDK::UpdateUserProperty("QV_Campaign", attribution.campaign.value_or("NULL_CAMPAIGN"));
}

void QuorvelAttribution::OnEventFailure(const AttributionService::EventFailure& failure) {
  QuorvelSDK::LogErrorFormat("[QuorvelAttribution] OnEventFailure: AdID{} {}", failure.deviceId.value_or(""),
                             failure.timestamp.value_or(""));
  const Table parameters{{"AdID", failure.deviceId},
                         {"Timestamp", failure.timestamp},
                         {"Message", failure.message},
                         {"CallbackId", failure.callbackId},
                         {"EventToken", failure.eventToken}};
  QuorvelSDK::SendAnalyticEvent("QuorvelAttribution.OnEventFailure", parameters, WithGameProgress());
}

void QuorvelAttribution::RetrieveIfInformationIsGatherable(std::function<void(bool)> onCallback) {
  Service().GetAdvertisingId(
      [onCallback](const OptionalText& id) { onCallback(UnlessEmpty(id) && *id != kNoAdvertisingId); });
}

void QuorvelAttribution::TrackUCS(bool status) {
  if (ConsentStatusToken().empty()) return;
  AppTrackingEvent event(ConsentStatusToken());
  event.addCallbackParameter("consent_status", status ? "1" : "0");
  TrackEvent(event);
}

void QuorvelAttribution::TrackEvent(AppTrackingEvent& record, const Table& additionalCallbacks) {
  record.addCallbackParameters(additionalCallbacks);
  AttributionService::Event event{.token = record.EventToken(),
                                  .callbackParameters = record.CallbackList(),
                                  .partnerParameters = record.PartnerList(),
                                  .transactionId = UnlessEmpty(record.TransactionId()),
                                  .callbackId = UnlessEmpty(record.CallbackId())};
  if (UnlessEmpty(record.Currency()) && record.Revenue()) event.revenue = {*record.Revenue(), *record.Currency()};
  Service().TrackEvent(event);
}

void QuorvelAttribution::TrackEvent(const std::string& eventToken, const Table& callbackParams) {
  try {
    AppTrackingEvent event(eventToken);
    TrackEvent(event, callbackParams);
  } catch (const std::exception& failure) {
    QuorvelSDK::LogErrorFormat("Exception in QuorvelAttribution.TrackEvent -> {}", failure.what());
  }
}

void QuorvelAttribution::TrackRevenue(const QuorvelAdImpressionData& impression) {
  AttributionService::AdRevenue report = RevenueReportOf(impression);
  report.placement = impression.Placement;
  Service().TrackAdRevenue(report);
}

void QuorvelAttribution::TrackRevenue(const QuorvelAdInfo& ad) { Service().TrackAdRevenue(RevenueReportOf(ad)); }

void QuorvelAttribution::RequestATT(const std::function<void(int)>& onComplete, std::string_view) {
  if (onComplete) onComplete(-1);
}

}  // namespace zestivo::sdk
