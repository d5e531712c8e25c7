#pragma once

#include "engine/scene/component.h"
#include "game/minigames/hot_wings/timer.h"

namespace zestivo::hot_wings {

/// Counts down while it is set to run, and keeps its progress while it is not.
class TimerBehaviour final : public Component {
 public:
  struct Settings {
    float duration = 10;
  };

  static constexpr float kPeriod = 0.55f;

  explicit TimerBehaviour(Settings settings) : _timer(settings.duration) {}

  void Set(bool run) { _run = run; }
  bool IsRunning() const { return _run; }
  void HandleTimerEnd() { OnTimerEnd.Raise(); }
  void DestroyTimer() { Destroy(); }

  Signal<> OnTimerEnd;
  /// After every `kPeriod` of running, also when the time has run out.
  Signal<> OnEverySeconds;

 private:
  void OnStart() override { _timer.OnTimerEnd.Connect(this, &TimerBehaviour::HandleTimerEnd); }
  void OnUpdate() override;

  Timer _timer;
  bool _run = false;
  float _remainingSeconds = 0;  ///< Counts up towards the next `OnEverySeconds`.
};

}  // namespace zestivo::hot_wings
