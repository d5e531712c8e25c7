#include "sdk/services/tracking/fps_tracker.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo::sdk {
namespace {

int64_t UnixSeconds(std::optional<WallTime> moment) {
  return std::chrono::system_clock::to_time_t(moment.value_or(Time::Wall()));
}

}  // namespace

FPSTracker::FPSTracker() {
  _timer.SetDuration(1).SetOnComplete([this] { _isSampleReady = true; });
}

void FPSTracker::StartFPSTracking() {
  const bool wasRunning = std::exchange(_running, true);
  if (wasRunning) Log::Error("FPS_TRACK_ALREADY_RUNNING!");
  Reset(true);
  _startTime = Time::Wall();
  if (!wasRunning) QuorvelSDK::AddListener(events::kUpdate, {this, &FPSTracker::FPSTracking});
}

void FPSTracker::FinishFPSTracking() {
  _running = false;
  _endTime = Time::Wall();
  QuorvelSDK::RemoveListener(events::kUpdate, {this, &FPSTracker::FPSTracking});
}

void FPSTracker::FPSTracking() {
  if (!_running || Time::UnscaledDelta() <= 0) return;
  _avgFPS += (1 / Time::UnscaledDelta() - _avgFPS) / static_cast<float>(++_counter);
  if (!_isSampleReady) return;
  _fpsSamples.push_back(static_cast<int>(std::nearbyint(_avgFPS)));
  Reset(false);
}

void FPSTracker::Reset(bool clearList) {
  _endTime.reset();
  _avgFPS = 0;
  _counter = 0;
  _isSampleReady = false;
  if (clearList) _fpsSamples.clear();
  _timer.Restart();
}

Table FPSTracker::ToParameters() const {
  std::vector<int> samples = _fpsSamples.empty() ? std::vector{-1} : _fpsSamples;
  std::ranges::sort(samples);
  const int64_t count = std::ssize(samples);
  const auto quartile = [&](int which) { return samples[(which * count + 3) / 4 - 1]; };
  return {{"average_fps", static_cast<int>(std::accumulate(samples.begin(), samples.end(), int64_t{0}) / count)},
          {"median_fps", (samples[(count - 1) / 2] + samples[count / 2]) / 2},
          {"min_fps", samples.front()},
          {"max_fps", samples.back()},
          {"first_quartile_fps", quartile(1)},
          {"third_quartile_fps", quartile(3)},
          {"interval_start_ts", UnixSeconds(_startTime)},
          {"interval_end_ts", UnixSeconds(_endTime)}};
}

}  // namespace zestivo::sdk
