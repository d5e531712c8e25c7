#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace zestivo::sdk {

/// A countdown in real seconds that leaves out the time the application spends in the background. The bus drives it.
class Timer : public Object {
 public:
  /// A timer that lives for the process and is already counting, with duration 0 until one is set.
  static Timer& Create();

  Timer& Start();
  /// Counts from zero again.
  void Restart();
  Timer& PauseTimer();
  Timer& ResumeTimer();

  Timer& SetDuration(float seconds);
  /// Unlike `SetDuration`, it makes a finished timer run on when the new duration lies ahead.
  Timer& AlterDuration(float seconds);

  /// A function that returns a bool is asked only when retries are on, and its false asks for one.
  template <class Function>
  Timer& SetOnComplete(Function function) {
    if constexpr (std::is_same_v<std::invoke_result_t<Function>, bool>) {
      _onCompleteBool = std::move(function);
    } else {
      _onComplete = std::move(function);
    }
    return *this;
  }
  Timer& RetryOnFail();
  /// The retries go round these durations, beginning with the second. With none the duration stays.
  Timer& SetRetryDurationsOnFail(std::vector<int> seconds);

  bool IsDone() const { return _isDone; }
  float Duration() const { return _duration; }
  float ElapsedTime() const;

 private:
  void Subscribe();
  void Unsubscribe();
  void OnFrame();
  void OnStop();
  void OnResume();
  void Retry();

  float _duration = 0;
  double _pausedElapsed = 0;
  double _stopTimestamp = 0;
  double _totalStopDuration = 0;
  double _startTime = 0;
  std::vector<int> _retryIntervals;
  size_t _retryCount = 0;
  bool _isDone = false;
  bool _retryOnFail = false;
  bool _isPaused = false;
  bool _isStopped = false;
  bool _isSubscribed = false;
  std::function<void()> _onComplete;
  std::function<bool()> _onCompleteBool;
};

}  // namespace zestivo::sdk
