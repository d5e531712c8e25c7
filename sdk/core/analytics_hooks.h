#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/value.h"

namespace zestivo::sdk {

/// What the kit asks the game when it describes an analytics event. The game fills the table at start-up:
/// `AnalyticsHooks::Registered() = {...}`. A hook that is missing or throws gives -1, "-1" and no parameters.
struct AnalyticsHooks {
  std::function<int()> getCurrentLevelIndex;
  std::function<std::string()> getCurrentLevelTag;
  std::function<std::optional<Table>()> getAdditionalAnalytics;

  static AnalyticsHooks& Registered() {
    static AnalyticsHooks hooks;
    return hooks;
  }
};

}  // namespace zestivo::sdk
