#pragma once

#include "sdk/core/value_reading.h"

namespace zestivo::sdk {

/// Reads the game-analytics service's own remote configuration and A/B test group: the alternative to
/// `RemoteConfigClient` for a game that wants it. This one does not bind it.
class GameStatsRemoteConfig {
 public:
  static void BindRemoteConfigFunctionsToSDK();
  /// For the service's notice that its configuration has changed.
  static void OnRemoteConfigsUpdated(bool isDelayed);

  static std::string TryGetFromCachedDict(const std::string& key, const Value& defaultValue);
  /// The default for an empty text, and zero for one that is no `T`.
  template <class T>
  static Value GetValue(const Value& key, const Value& defaultValue);
  static Value GetTestGroup();
  static std::string GetJsonConvertedRemoteConfig();
};

}  // namespace zestivo::sdk
