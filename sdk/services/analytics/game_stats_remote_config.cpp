/*
 * Answers the kit's remote-config queries from the game-stats service, which hands out its values
 * as text. The typed getters fetch that text through `TryGetFromCachedDict` and convert it, while
 * `OnRemoteConfigsUpdated` settles the test group that `GetTestGroup` returns. Before the first
 * update the group holds no text.
 */
#include "sdk/services/analytics/game_stats_remote_config.h"

#include <algorithm>

#include "sdk/backends/backends.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/user_data.h"
#include "sdk/services/analytics/remote_getters.h"
#include "sdk/services/service_events.h"

namespace zestivo::sdk {
namespace {

constexpr std::string_view kTestingGroup = "USER_TESTING_GROUP";

template <class T>
constexpr const char* kTypeWord = std::is_same_v<T, double>    ? "DOUBLE"
                                  : std::is_same_v<T, int64_t> ? "LONG"
                                  : std::is_same_v<T, bool>    ? "BOOL"
                                  : std::is_same_v<T, int32_t> ? "INT"
                                                               : "FLOAT";

GameStatsService& Service() { return *Backends::Get().gameStats; }

OptionalText& TestGroupId() {
  static OptionalText id;
  return id;
}

void LogContent(const std::string& content) {
  QuorvelSDK::LogError("GameStats.GetRemoteConfigsContentAsString(): " + content);
}

}  // namespace

template <class T>
Value GameStatsRemoteConfig::GetValue(const Value& key, const Value& defaultValue) {
  const std::string text = TryGetFromCachedDict(key.As<std::string>(), defaultValue);
  // Empty text can be a string but not a number or a bool, so only the string getter goes on with
  // it; an int getter with a default of 5 returns 5 here.
  if (text.empty() && !std::is_same_v<T, std::string>) return defaultValue;
  try {
    return ConvertTo<T>(text);
  } catch (const std::exception&) {
    QuorvelSDK::LogErrorFormat(R"([GameStats] RC ERROR WHILE PARSING {} VALUE | "{}":"{}")", kTypeWord<T>, key.ToText(),
                               text);
    return T();
  }
}

void GameStatsRemoteConfig::BindRemoteConfigFunctionsToSDK() {
  FunctionBinder::Bind(SDKQuery::RemoteConfig::GET_TEST_GROUP, &GetTestGroup);
  BindRemoteGetters<GameStatsRemoteConfig>();
}

void GameStatsRemoteConfig::OnRemoteConfigsUpdated(bool isDelayed) {
  // A delayed update falls back on the stored group, or on "NO_CONFIG". Otherwise the group is
  // built from the service's two ids: "12" and "B" give "12_B".
  TestGroupId() = UserData::Load<OptionalText>(kTestingGroup, "NO_CONFIG");
  if (!isDelayed) {
    TestGroupId() = Service().AbTestingId() + "_" + Service().AbVariantId();
    // The property has the name that the load above uses, and `QuorvelAnalytics` saves an updated
    // property under its own name.
    QuorvelSDK::UpdateUserProperty(kTestingGroup, TestGroupId());
  }
  QuorvelSDK::SendSDKEvent(events::kGameStatsRemoteConfigInitialized, !isDelayed);
}

std::string GameStatsRemoteConfig::TryGetFromCachedDict(const std::string& key, const Value& defaultValue) {
  return Service().RemoteValue(key, defaultValue.ToText());
}

Value GameStatsRemoteConfig::GetTestGroup() { return TestGroupId(); }

std::string GameStatsRemoteConfig::GetJsonConvertedRemoteConfig() {
  constexpr std::string_view kLineEnd = ";\n";
  std::string content = Service().RemoteContent();
  LogContent(content);
  if (content.empty()) return content;
  // JSON allows no comma after the last entry, so the last separator must go before the others are
  // turned into commas. `{a=1;\nb=2;\n}` loses its second semicolon, then the first becomes a
  // comma, then the equals signs become colons: `{a:1,\nb:2\n}`.
  if (const size_t last = content.rfind(kLineEnd); last != content.npos) content.erase(last, 1);
  // Overwriting the semicolon breaks the match, so a new search from the same place moves on and
  // the loop ends.
  for (size_t at = 0; (at = content.find(kLineEnd, at)) != content.npos;) content[at] = ',';
  std::ranges::replace(content, '=', ':');
  LogContent(content);
  return content;
}

}  // namespace zestivo::sdk
