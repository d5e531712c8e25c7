/*
 * Takes each analytics event off the bus, completes its parameters and sends it on under the
 * routes its options name. `OnEventOccured` works on a copy of the event's parameters, adds the
 * game progress if asked, then the numbering, and shares the one finished table among the routes.
 * Updated user properties are saved here too, for later reads by name.
 */
#include "sdk/services/analytics/quorvel_analytics.h"

#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/user_data.h"
#include "sdk/core/user_session_data.h"
#include "sdk/core/utilities/dictionary_utilities.h"
#include "sdk/services/analytics/analytics_payloads.h"
#include "sdk/services/analytics/in_game_analytics_provider.h"
#include "sdk/services/data_keys.h"
#include "sdk/services/service_events.h"

namespace zestivo::sdk {
namespace {

using namespace DictionaryUtilities;

/// The bus events that carry an event with these options to its platforms.
std::vector<std::string> RoutesFor(const std::optional<Table>& options) {
  const Value* selected = options ? options->Find(kSelectedPlatformsOption) : nullptr;
  // No platform list, or exactly {"All"}, means the common route. {"A", "B"} gives two routes,
  // each the prefix plus a name, and an empty list gives none.
  if (!selected || selected->As<List>() == List{"All"}) return {std::string(events::kEventForAllPlatforms)};
  std::vector<std::string> routes;
  for (const Value& platform : selected->As<List>()) {
    routes.push_back(std::string(events::kEventForPlatformPrefix) + platform.As<std::string>());
  }
  return routes;
}

void Number(Table& parameters) {
  // The sequence belongs to the session and starts at 0: a stored 4 goes out as "sequence_id" 4
  // and leaves 5 for the next event.
  const int sequence = UserSessionData::GetUserSessionValue(keys::kSessionEventCount, 0).As<int>();
  AddNew(parameters, "session_num", UserData::Load(keys::kSessionCount, 0));
  AddNew(parameters, "sequence_id", sequence);
  UserSessionData::SetUserSessionValue(keys::kSessionEventCount, sequence + 1);
}

}  // namespace

void QuorvelAnalytics::InitOnAssemblyLoad() {
  QuorvelSDK::AddListener(events::kEvaAnalyticsInitialized,
                          [] { QuorvelSDK::SendSDKEvent(events::kAnalyticsInitialized); });
}

void QuorvelAnalytics::Init() {
  QuorvelSDK::AddListener(events::kUserPropertyUpdated, &UserPropertyUpdateCallback);
  QuorvelSDK::AddListener(events::kAnalyticEvent, &OnEventOccured);
}

void QuorvelAnalytics::OnEventOccured(const Value& data) {
  const auto& event = data.As<AnalyticEvent>();
  const auto parameters = std::make_shared<Table>(event.parameters.value_or(Table()));
  if (AsksForGameProgress(event.options)) {
    // SKIP lets a parameter that the event itself carries win over the progress value of the same
    // name.
    AddRange(*parameters, InGameAnalyticsProvider::GetGameProgressTracingParameters(), ConflictMode::SKIP);
  }
  // Worked out before numbering, so that a malformed platform list throws without using up a
  // sequence number.
  const std::vector<std::string> routes = RoutesFor(event.options);
  Number(*parameters);
  for (const std::string& route : routes)
    QuorvelSDK::SendSDKEvent(route, Value::Record(ForwardedEvent{event.name, parameters}));
}

void QuorvelAnalytics::UserPropertyUpdateCallback(const Value& data) {
  const auto& property = data.As<UserProperty>();
  UserData::Save(property.name, property.value);
}

}  // namespace zestivo::sdk
