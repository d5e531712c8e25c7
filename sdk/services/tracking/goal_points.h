#pragma once

#include <algorithm>
#include <deque>

#include "sdk/core/conversion.h"
#include "sdk/core/sdk_config.h"

namespace zestivo::sdk {

/// A threshold, and the attribution event that reports reaching it.
template <class Number>
struct GoalPoint {
  std::string token;
  Number threshold;
};

/// The goals of a "token=threshold&token=threshold" setting, lowest first.
template <class Number>
std::deque<GoalPoint<Number>> ReadGoalPoints(SDKConfigKeys setting) {
  std::deque<GoalPoint<Number>> goals;
  for (const auto& [token, threshold] : SDKConfig::GetSpecialFormattedConfigSafe(setting)) {
    goals.push_back({token, ConvertTo<Number>(threshold)});
  }
  std::ranges::stable_sort(goals, {}, &GoalPoint<Number>::threshold);
  return goals;
}

}  // namespace zestivo::sdk
