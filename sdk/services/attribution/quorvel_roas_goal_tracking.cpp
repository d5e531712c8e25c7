#include "sdk/services/attribution/quorvel_roas_goal_tracking.h"

#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/user_data.h"
#include "sdk/services/data_keys.h"
#include "sdk/services/tracking/goal_points.h"

namespace zestivo::sdk {
namespace {

std::deque<GoalPoint<float>>& RemainingGoals() {
  static std::deque<GoalPoint<float>> goals;
  return goals;
}

}  // namespace

void QuorvelRoasGoalTracking::Initialize() {
  auto goals = ReadGoalPoints<float>(SDKConfigKeys::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS);
  // Totals are compared at the thresholds' precision, or 0.1 would lie below a goal of 0.1.
  std::erase_if(goals, [](const auto& goal) { return goal.threshold <= UserData::Load(keys::kLifetimeValue, 0.0f); });
  if (goals.empty()) return;
  RemainingGoals() = std::move(goals);
  UserData::AddAlteringCallback(keys::kLifetimeValue, &HandleLTV);
}

void QuorvelRoasGoalTracking::HandleLTV(const Value& total) {
  for (auto& goals = RemainingGoals(); !goals.empty() && ConvertTo<float>(total) > goals.front().threshold;
       goals.pop_front()) {
    QuorvelSDK::SendAppTrackingEvent(goals.front().token);
  }
}

}  // namespace zestivo::sdk
