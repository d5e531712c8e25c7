/*
 * Advances countdown and beat together; a beat drops its overshoot, so at most one is raised per
 * frame.
 */
#include "game/minigames/hot_wings/timer_behaviour.h"

#include "engine/core/time.h"

namespace zestivo::hot_wings {

void TimerBehaviour::OnUpdate() {
  if (!_run) return;
  _timer.Tick(Time::Delta());
  _remainingSeconds += Time::Delta();
  if (_remainingSeconds < kPeriod) return;
  _remainingSeconds = 0;
  OnEverySeconds.Raise();
}

}  // namespace zestivo::hot_wings
