/*
 * Starts the game-analytics backend and forwards to it the analytics events meant for all
 * platforms or addressed to this one. A received event's own table is filled up with the game's
 * progress and then with context, is converted to what the service takes, and goes out as a design
 * event. Filling comes before converting, so that the added values are converted too. An exception
 * on the way is logged with the event's name and does not reach the event's sender.
 */
#include "sdk/services/analytics/quorvel_game_stats.h"

#include "engine/core/log.h"
#include "sdk/backends/backends.h"
#include "sdk/core/conversion.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/sdk_constants.h"
#include "sdk/core/user_data.h"
#include "sdk/core/utilities/dictionary_utilities.h"
#include "sdk/services/analytics/analytics_payloads.h"
#include "sdk/services/analytics/in_game_analytics_provider.h"
#include "sdk/services/data_keys.h"
#include "sdk/services/service_events.h"

namespace zestivo::sdk {
namespace {

using namespace DictionaryUtilities;

GameStatsService& Service() { return *Backends::Get().gameStats; }

Table ContextOf(const std::string& eventName) {
  return {{"event_name", eventName},
          {"AppliedConfig", UserData::Load<OptionalText>(keys::kConfigApplied, "NOT-SET-YET")},
          {"TestGroupId", QuorvelSDK::RC_GetTestGroup()},
          {"Country", QuorvelSDK::GetCountry()}};
}

/// The service takes only numbers and text.
void ConvertForService(Table& parameters) {
  // The loop walks a copy, because `Set` changes the table itself. A null is logged and stays in
  // the table; a bool, or a value that `IsPlain` rejects, is replaced by its text.
  for (const auto& [name, value] : Table(parameters)) {
    if (value.IsNull()) {
      Log::Error(fmt::format("[QuorvelGameStats] Value for parameter \"{}\"is NULL!", name));
    } else if (value.Is<bool>() || !IsPlain(value)) {
      parameters.Set(name, value.ToText());
    }
  }
}

}  // namespace

void QuorvelGameStats::Initialize() {
  QuorvelSDK::SendSDKEvent(events::kGameStatsInitializeCalled);
  Service().Initialize();
  // Covers a consent that was given before this hook ran as well as one that comes later.
  QuorvelSDK::DoIfOrWhenOccured(events::kConsentAccepted, [] { Service().EnableSubmission(); });
  Service().SubscribeToImpressions(*Backends::Get().mediation);
  QuorvelSDK::AddListener(events::kEventForAllPlatforms, &OnAnalyticEventReceivedForSending);
  QuorvelSDK::AddListener(
      std::string(events::kEventForPlatformPrefix).append(SDKConstants::AnalyticPlatforms::GAME_STATS),
      &OnAnalyticEventReceivedForSending);
}

void QuorvelGameStats::OnAnalyticEventReceivedForSending(const Value& data) {
  const auto* event = data.TryAs<ForwardedEvent>();
  if (!event) return Log::Error("[QuorvelGameStats] NULL event received!");
  try {
    SendEvent(event->name, *event->parameters);
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("[QuorvelGameStats] Exception Occured While Sending the Event: {} \n{}", event->name,
                           failure.what()));
  }
}

void QuorvelGameStats::SendEvent(const std::string& eventName, Table& parameters) {
  // With `SKIP` a key that is already there keeps its value, so the event's own parameters win
  // over the progress, and the progress over the context.
  AddRange(parameters, InGameAnalyticsProvider::GetGameProgressTracingParameters(), ConflictMode::SKIP);
  AddRange(parameters, ContextOf(eventName), ConflictMode::SKIP);
  ConvertForService(parameters);
  Service().SendDesignEvent(eventName, parameters);
}

void QuorvelGameStats::SendEvent(const std::string& eventName) { Service().SendDesignEvent(eventName, {}); }

}  // namespace zestivo::sdk
