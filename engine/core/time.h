#pragma once

#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/current.h"

namespace zestivo {

/// Which time something runs on. Game time follows the time scale; unscaled time does not.
enum class Timeline { Game, Unscaled };

/// The frame's clocks, in seconds.
class Time : public Current<Time> {
 public:
  static constexpr float kFixedStep = 0.02f;
  /// A stall longer than this slows game time down instead of making it jump.
  static constexpr float kMaxDelta = 0.1f;

  /// Game time that this frame covers; `kFixedStep` inside a physics step.
  static float Delta() { return Get()._inFixedStep ? kFixedStep : Get()._delta; }
  static float UnscaledDelta() { return Get()._unscaledDelta; }
  static float Delta(Timeline timeline) { return timeline == Timeline::Game ? Delta() : UnscaledDelta(); }
  /// Since start-up, as of this frame's beginning.
  static double Now() { return Get()._now; }
  static double UnscaledNow() { return Get()._unscaledNow; }
  /// Since start-up, read from the clock at this very moment.
  static double RealNow() { return Get()._clock.Seconds() - Get()._start; }
  static WallTime Wall() { return Get()._clock.Wall(); }
  static int64_t FrameCount() { return Get()._frameCount; }
  /// How far game time is into the next physics step, in [0, 1).
  static float FixedStepFraction() { return static_cast<float>(Get()._unsimulated / kFixedStep); }

  static float Scale() { return Get()._scale; }
  static void SetScale(float scale) { Get()._scale = scale > 0 ? scale : 0; }

  explicit Time(const Clock& clock) : _clock(clock), _start(clock.Seconds()) {}

  /// Reads the clock. Game time stands still while the game is suspended.
  void BeginFrame(bool suspended);

  /// Calls `step` once for every physics step that is due.
  template <class Step>
  void RunFixedSteps(Step&& step) {
    _inFixedStep = true;
    while (_unsimulated >= kFixedStep && _scale > 0) {
      _unsimulated -= kFixedStep;
      step();
    }
    _inFixedStep = false;
  }

 private:
  const Clock& _clock;
  double _start;
  double _now = 0;
  double _unscaledNow = 0;
  double _unsimulated = 0;
  float _delta = 0;
  float _unscaledDelta = 0;
  float _scale = 1;
  int64_t _frameCount = 0;
  bool _inFixedStep = false;
};

}  // namespace zestivo
