#pragma once

#include <optional>
#include <string>

#include "engine/core/value.h"

namespace zestivo {

/// What the kit's analytics asks the game. The first two throw before a level has been loaded.
class InGameAnalyticsProvider {
 public:
  /// Load hook: hands the three answers to the kit.
  static void Register();

  /// As the player counts, from 1.
  static int GetCurrentLevelIndex();
  static std::string GetCurrentLevelTag();
  static std::optional<Table> GetAdditionalAnalytics();
};

}  // namespace zestivo
