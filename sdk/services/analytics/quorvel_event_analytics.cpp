/*
 * Connects the bus to the event-analytics service and bridges the time until that service is
 * ready. The early binding puts events and user properties into `Queued()`; once `InitializeApp`
 * finds the dependencies available, `InitializeAnalytics` swaps in the real handlers and replays
 * both queues. If they are unavailable, the queues are dropped and stay closed.
 * `BindAnalyticsEarly` has to run before `InitializeApp`, or what is sent before the service is
 * ready has nowhere to wait.
 */
#include "sdk/services/analytics/quorvel_event_analytics.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "sdk/backends/backends.h"
#include "sdk/core/conversion.h"
#include "sdk/core/function_binder.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/sdk_constants.h"
#include "sdk/core/sdk_query.h"
#include "sdk/services/ads/ad_events.h"
#include "sdk/services/ads/ad_payloads.h"
#include "sdk/services/analytics/analytics_payloads.h"
#include "sdk/services/analytics/remote_config_client.h"
#include "sdk/services/service_events.h"

namespace zestivo::sdk {
namespace {

struct Queues {
  std::vector<std::pair<Value, Value>> properties;
  std::vector<Value> events;
  /// The service will never be ready, so queueing would only fill the memory.
  bool isAbandoned = false;
};

Queues& Queued() {
  static Queues queues;
  return queues;
}

EventAnalyticsService& Service() { return *Backends::Get().eventAnalytics; }

// Events for everyone and events for this platform alone arrive under different names. Adding and
// removing listeners both go through this list, so the two stay in step.
std::array<std::string, 2> Routes() {
  return {std::string(events::kEventForAllPlatforms),
          std::string(events::kEventForPlatformPrefix).append(SDKConstants::AnalyticPlatforms::EVENT_ANALYTICS)};
}

/// Only a measure, whose name begins with "m_", goes as a number.
Value ToServiceParameter(const std::string& name, const Value& value) {
  // "m_time" with 2.5 goes as a double and "m_count" with 3 as a 64-bit integer, while "level"
  // with 3 goes as the text "3". A measure that holds neither kind of number falls through to text
  // as well.
  if (name.starts_with("m_")) {
    if (value.Is<double>() || value.Is<float>()) return ToDouble(value);
    if (value.Is<int64_t>() || value.Is<int32_t>()) return ToInt64(value);
  }
  return value.ToText();
}

void OnConsent() {
  Service().SetUserProperty(EventAnalyticsService::kAllowPersonalizedAds, "True");
  Service().EnableCollection();
  Backends::Get().crashReports->EnableCollection();
}

}  // namespace

void QuorvelEventAnalytics::BindAnalyticsEarly() {
  for (const std::string& route : Routes()) QuorvelSDK::AddListener(route, &QueueEvent);
  FunctionBinder::Bind(SDKQuery::Analytics::UPDATE_USER_PROPERTY, [](const Value& property, const Value& value) {
    if (!Queued().isAbandoned) Queued().properties.emplace_back(property, value);
  });
}

void QuorvelEventAnalytics::BindDocumentStoreEarly() {
  FunctionBinder::Bind(SDKQuery::RemoteDocument::GET_DOCUMENT, &GetStoreDocument);
}

void QuorvelEventAnalytics::InitializeApp() {
  using Status = EventAnalyticsService::Dependencies;
  Service().CheckDependencies([](Status status) { OnDependenciesChecked(status == Status::Available); });
}

void QuorvelEventAnalytics::OnDependenciesChecked(bool available) {
  if (!available) {
    QuorvelSDK::LogErrorFormat("Could not resolve all event-analytics dependencies: {0}", "Unavailable");
    // Replaces the whole struct, which empties both queues along with setting the flag. The early
    // handlers stay connected but store nothing from here on.
    Queued() = {.isAbandoned = true};
    QuorvelSDK::SendSDKEvent(events::kEvaInitializationError);
    return;
  }
  QuorvelSDK::SendSDKEvent(events::kEvaInitialized);
  InitializeAuth();
  InitializeAnalytics();
  RemoteConfigClient::InitializeRemoteConfig();
}

void QuorvelEventAnalytics::InitializeAnalytics() {
  // Bound before the replay, so that a property updated meanwhile goes straight to the service and
  // not into a queue that has already been taken.
  FunctionBinder::Bind(SDKQuery::Analytics::UPDATE_USER_PROPERTY, &UpdateUserProperty);
  for (const auto& queued : std::exchange(Queued().properties, {})) {
    // The guard stands around each property and not around the loop, since `UpdateUserProperty`
    // throws on a null value and the ones after it are still to be sent.
    Guarded("A queued user property", [&] { UpdateUserProperty(queued.first, queued.second); });
  }
  // Comes before the queued events are replayed: if consent has already been given, collection is
  // enabled before the first of them is logged.
  QuorvelSDK::DoIfOrWhenOccured(events::kConsentAccepted, &OnConsent);
  for (const std::string& route : Routes()) {
    QuorvelSDK::RemoveListener(route, &QueueEvent);
    QuorvelSDK::AddListener(route, &OnAnalyticEventReceivedForSending);
  }
  // Taken out of the queue as a whole, so the loop walks a vector that nothing else can change.
  // Properties went first, so these events are logged with the user's properties already set.
  for (const Value& event : std::exchange(Queued().events, {})) OnAnalyticEventReceivedForSending(event);
  QuorvelSDK::AddListener(events::kAdRevenueUpdated, &OnROASTracking);
  // Sent last, when handlers are in place and the queues are empty; `QuorvelAnalytics` passes it
  // on as `kAnalyticsInitialized`.
  QuorvelSDK::SendSDKEvent(events::kEvaAnalyticsInitialized);
}

void QuorvelEventAnalytics::QueueEvent(const Value& event) {
  if (!Queued().isAbandoned) Queued().events.push_back(event);
}

void QuorvelEventAnalytics::OnAnalyticEventReceivedForSending(const Value& data) {
  const auto* event = data.TryAs<ForwardedEvent>();
  if (!event) return Log::Error("[QuorvelEventAnalytics] NULL event received!");
  // A table of its own, because the event's table is shared with the other platforms and must keep
  // its original types and nulls.
  Table parameters;
  for (const auto& [name, value] : *event->parameters) {
    if (value.IsNull()) {
      Log::Error(fmt::format("Value of \"{}\" is Null! Skipping...", name));
    } else {
      parameters.Set(name, ToServiceParameter(name, value));
    }
  }
  Service().LogEvent(event->name, parameters);
}

// The record has to carry a revenue: `value()` throws on an empty one, and then neither event is
// logged.
void QuorvelEventAnalytics::OnROASTracking(const Value& adInfo) {
  const auto& ad = adInfo.As<QuorvelAdInfo>();
  const Table parameters{
      {EventAnalyticsService::kAdPlatform, MEDIATION_NAME}, {EventAnalyticsService::kAdSource, ad.AdNetwork},
      {EventAnalyticsService::kAdUnitName, ad.AdUnit},      {EventAnalyticsService::kAdFormat, NameOf(ad.AdType)},
      {EventAnalyticsService::kValue, ad.Revenue.value()},  {EventAnalyticsService::kCurrency, CURRENCY_TYPE}};
  Service().LogEvent("ad_impression", parameters);
  Service().LogEvent("custom_ad_impression", parameters);
}

void QuorvelEventAnalytics::UpdateUserProperty(const Value& property, const Value& value) {
  const auto& name = property.As<std::string>();
  // Checked before the service is called, so a null changes nothing there and no listener hears of
  // it.
  if (value.IsNull()) throw NullError("The user property '" + name + "' has no value");
  Service().SetUserProperty(name, value.ToText());
  // Listeners get the value in its own type, while the service was given its text.
  QuorvelSDK::SendSDKEvent(events::kUserPropertyUpdated, Value::Record(UserProperty{name, value}));
}

}  // namespace zestivo::sdk
