#pragma once

#include "engine/core/signal.h"

namespace zestivo::hot_wings {

/// A countdown that somebody else advances.
class Timer {
 public:
  explicit Timer(float duration) : _remainingSeconds(duration) {}

  float RemainingSeconds() const { return _remainingSeconds; }

  /// Does nothing once the time has run out.
  void Tick(float seconds) {
    if (_remainingSeconds == 0) return;
    _remainingSeconds -= seconds;
    CheckForTimerEnd();
  }

  void CheckForTimerEnd() {
    if (_remainingSeconds > 0) return;
    _remainingSeconds = 0;
    OnTimerEnd.Raise();
  }

  Signal<> OnTimerEnd;

 private:
  float _remainingSeconds;
};

}  // namespace zestivo::hot_wings
