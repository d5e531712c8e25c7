/*
 * Times a level on the wall clock from its begin event to its end event, takes off the time
 * between background and foreground events, and sends the results and a frame rate summary to
 * analytics. Listeners added at load drive the handlers, which share static timers that a level's
 * start resets, so one level is measured at a time. Apart from that, the first level start arms a
 * listener on the level index, which sends a goal's token once its threshold is reached.
 */
#include "sdk/services/tracking/quorvel_level_tracking.h"

#include <cmath>

#include "sdk/core/global_data.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/sdk_constants.h"
#include "sdk/core/utilities/touch_tracking_utility.h"
#include "sdk/services/analytics/analytics_payloads.h"
#include "sdk/services/service_events.h"
#include "sdk/services/tracking/fps_tracker.h"
#include "sdk/services/tracking/goal_points.h"
#include "sdk/services/tracking/wall_seconds.h"

namespace zestivo::sdk {
namespace {

FPSTracker& FrameRate() {
  static FPSTracker tracker;
  return tracker;
}

// Goals not sent yet. HandleUserLevel compares only the front one, so a goal waits for those
// before it, whatever its threshold.
std::deque<GoalPoint<int>>& RemainingGoals() {
  static std::deque<GoalPoint<int>> goals;
  return goals;
}

void Report(std::string_view event, std::optional<Table> parameters = {}) {
  QuorvelSDK::SendAnalyticEvent(event, std::move(parameters), WithGameProgress());
}

}  // namespace

void QuorvelLevelTracking::InitializeOnStart() {
  QuorvelSDK::AddListener(events::kLevelBegan, &Initialize, {.position = 1});
  QuorvelSDK::AddListener(events::kLevelBegan, &OnLevelBegin);
  QuorvelSDK::AddListener(events::kLevelEnded, &OnLevelEnd);
  QuorvelSDK::AddListener(events::kBackground, &StartBackgroundTimer);
  QuorvelSDK::AddListener(events::kForeground, &EndBackgroundTimer);
}

void QuorvelLevelTracking::Initialize() {
  // One run is enough: a second would read the goals again.
  QuorvelSDK::RemoveListener(events::kLevelBegan, &Initialize);
  auto goals = ReadGoalPoints<int>(SDKConfigKeys::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS);
  if (goals.empty()) return;
  const GlobalData::Cell levelIndex = GlobalData::Get(SDKConstants::GlobalDataKeys::LevelTracking::kLevelIndex);
  // Goals already reached are dropped unsent: at level 5, thresholds 3 and 5 go and 8 stays.
  std::erase_if(goals, [level = levelIndex->GetData<int>()](const auto& goal) { return goal.threshold <= level; });
  RemainingGoals() = std::move(goals);
  levelIndex->SetListener(&HandleUserLevel);
}

// Sends at most one goal per call. With goals at 5 and 8, a jump from 2 to 9 sends the first now
// and the second at the next call.
void QuorvelLevelTracking::HandleUserLevel(GlobalDataObject& levelIndex) {
  auto& goals = RemainingGoals();
  if (goals.empty() || levelIndex.GetData<int>() < goals.front().threshold) return;
  // Copied, since pop_front destroys the goal that holds it.
  const std::string token = goals.front().token;
  goals.pop_front();
  QuorvelSDK::SendAppTrackingEvent(token);
}

void QuorvelLevelTracking::OnLevelBegin() {
  FrameRate().StartFPSTracking();
  Report("SDK_LevelStart");
  _levelBegin = Time::Wall();
  // Stays 0 if the level ends untouched; the report then gives no delay and the whole duration as
  // the time from first touch.
  _levelFirstTouchDuration = 0;
  _timeSpentInBackground = 0;
  TouchTrackingUtility::TouchDownTracked.Remove(&OnFirstTouch);  // The level before may never have ended.
  TouchTrackingUtility::TouchDownTracked.Add(&OnFirstTouch);
}

void QuorvelLevelTracking::OnFirstTouch(int) {
  TouchTrackingUtility::TouchDownTracked.Remove(&OnFirstTouch);
  _levelFirstTouchDuration = SecondsInLevel();
  Report("SDK_LevelFirstTouch");
  QuorvelSDK::SendSDKEvent(events::kLevelFirstTouch);
}

void QuorvelLevelTracking::OnLevelEnd() {
  TouchTrackingUtility::TouchDownTracked.Remove(&OnFirstTouch);
  FrameRate().FinishFPSTracking();
  // Read once so that the figures share one end. Each is rounded by itself: 10.4 s with a touch at
  // 0.6 s reports 10, 1 and 10.
  const double duration = SecondsInLevel();
  Report("SDK_LevelComplete",
         Table{{"m_LevelDurationInSeconds", std::nearbyint(duration)},
               {"m_LevelFirstTouchDelayInSeconds", std::nearbyint(_levelFirstTouchDuration)},
               {"m_LevelDurationFromFirstTouch", std::nearbyint(duration - _levelFirstTouchDuration)}});
  Report("SDK_Health_FPS", FrameRate().ToParameters());
}

void QuorvelLevelTracking::StartBackgroundTimer() {
  _backgroundTimerBegin = Time::Wall();
  Report("SDK_Health_FPS_BG", FrameRate().ToParameters());
}

// Adds up, so several stays within one level all count.
void QuorvelLevelTracking::EndBackgroundTimer() { _timeSpentInBackground += SecondsSince(_backgroundTimerBegin); }

// A stay in the background is taken off only once it has ended.
double QuorvelLevelTracking::SecondsInLevel() { return SecondsSince(_levelBegin) - _timeSpentInBackground; }

}  // namespace zestivo::sdk
