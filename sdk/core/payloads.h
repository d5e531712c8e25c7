#pragma once

#include <optional>
#include <string>

#include "engine/core/value.h"

namespace zestivo::sdk {

/// How a request for a rewarded ad ended. Read it with `data.As<RewardedResult>()`.
struct RewardedResult {
  std::string placement;
  bool success = false;

  bool operator==(const RewardedResult&) const = default;
};

struct AnalyticEvent {
  std::string name;
  std::optional<Table> parameters;
  std::optional<Table> options;
};

}  // namespace zestivo::sdk
