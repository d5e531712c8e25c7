/*
 * Measures elapsed time from clock readings rather than by adding up frames. While subscribed, a
 * timer checks its duration on the bus's update event and uses the background and foreground
 * events to leave out time away. Finishing or pausing unsubscribes it; restarting or resuming
 * subscribes it again.
 */
#include "sdk/core/timer.h"

#include <list>
#include <utility>

#include "engine/core/time.h"
#include "sdk/core/event_bus.h"
#include "sdk/core/event_names.h"

namespace zestivo::sdk {
namespace {

// Not the frame's time: the application leaves and comes back between frames.
double Now() { return Time::RealNow(); }

}  // namespace

Timer& Timer::Create() {
  // A list never moves its elements, which matters because the bus listeners and the callers hold
  // the timer's address.
  static std::list<Timer> timerCache;
  return timerCache.emplace_back().Start();
}

Timer& Timer::Start() {
  _startTime = _stopTimestamp = Now();
  _isPaused = false;
  Subscribe();
  return *this;
}

void Timer::Restart() {
  _totalStopDuration = 0;
  _isDone = false;
  Start();
}

Timer& Timer::PauseTimer() {
  if (std::exchange(_isPaused, true)) return *this;
  // Read before the next two steps, which clear the background total and the stopped flag it
  // depends on. After a pause at 4 s and a resume at clock 100, the start becomes 96 and counting
  // goes on from 4.
  _pausedElapsed = ElapsedTime();
  _totalStopDuration = 0;
  Unsubscribe();
  return *this;
}

Timer& Timer::ResumeTimer() {
  if (!std::exchange(_isPaused, false)) return *this;
  _startTime = Now() - _pausedElapsed;
  Subscribe();
  return *this;
}

Timer& Timer::SetDuration(float seconds) {
  _duration = seconds;
  return *this;
}

Timer& Timer::AlterDuration(float seconds) {
  _duration = seconds;
  if (seconds > ElapsedTime()) {
    if (!_isPaused) Subscribe();
    _isDone = false;
  }
  return *this;
}

Timer& Timer::RetryOnFail() {
  _retryOnFail = true;
  return *this;
}

Timer& Timer::SetRetryDurationsOnFail(std::vector<int> seconds) {
  _retryIntervals = std::move(seconds);
  return RetryOnFail();
}

float Timer::ElapsedTime() const {
  // With a start at 100 and 30 s in the background, clock 145 gives 15 s. While stopped, the
  // reading is held at the moment of leaving.
  return static_cast<float>((_isStopped ? _stopTimestamp : Now()) - _startTime - _totalStopDuration);
}

void Timer::Subscribe() {
  if (std::exchange(_isSubscribed, true)) return;
  // If this is in the background, only the time from here on is to be left out.
  _stopTimestamp = Now();
  EventBus::AddListener(events::kUpdate, {this, &Timer::OnFrame});
  EventBus::AddListener(events::kBackground, {this, &Timer::OnStop});
  EventBus::AddListener(events::kForeground, {this, &Timer::OnResume});
}

void Timer::Unsubscribe() {
  if (!std::exchange(_isSubscribed, false)) return;
  _isStopped = false;
  EventBus::RemoveListener(events::kUpdate, {this, &Timer::OnFrame});
  EventBus::RemoveListener(events::kBackground, {this, &Timer::OnStop});
  EventBus::RemoveListener(events::kForeground, {this, &Timer::OnResume});
}

void Timer::OnFrame() {
  if (!_isSubscribed || _isDone || ElapsedTime() < _duration) return;
  // Finished state is set before the callbacks run, so a callback that restarts the timer is not
  // undone afterwards.
  Unsubscribe();
  _isDone = true;
  if (_onComplete) _onComplete();
  if (_retryOnFail && _onCompleteBool && !_onCompleteBool()) Retry();
}

void Timer::OnStop() {
  _stopTimestamp = Now();
  _isStopped = _isSubscribed;
}

void Timer::OnResume() {
  _totalStopDuration += Now() - _stopTimestamp;
  _isStopped = false;
}

void Timer::Retry() {
  if (!_retryIntervals.empty()) {
    // Advances before reading: {5, 10, 20} gives 10, 20, 5. The modulo also keeps the index in
    // range after a shorter list is set.
    _retryCount = (_retryCount + 1) % _retryIntervals.size();
    _duration = static_cast<float>(_retryIntervals[_retryCount]);
  }
  Restart();
}

}  // namespace zestivo::sdk
