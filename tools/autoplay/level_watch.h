#pragma once

#include "engine/core/object.h"
#include "engine/core/value.h"
#include "tools/autoplay/level_report.h"

namespace zestivo::autoplay {

/// Follows the level that has just been loaded until the next one is, and fills in its report.
class LevelWatch final : public Object {
 public:
  /// A level that has not ended after this much game time is stuck. So is one that holds game time still for as long.
  static constexpr double kLimitSeconds = 180;

  LevelWatch();

  /// Call it after every frame, with the frame's length.
  void Observe(double seconds);
  /// The next level has been loaded, or this one is stuck.
  bool IsOver() const { return HasMovedOn() || IsOverdue(); }
  /// Without the exceptions and the costs.
  const LevelReport& Report() const { return _report; }
  /// Set from the mini-game's finish on.
  std::optional<Result> Outcome() const { return _outcome; }

 private:
  bool HasMovedOn() const;
  bool IsOverdue() const;
  void FollowGame();
  void OnFinished(bool isSuccessful);
  void TakeHash();

  LevelReport _report;
  std::optional<Result> _outcome;
  double _start;
  double _lastNow;
  double _secondsStoodStill = 0;
};

}  // namespace zestivo::autoplay
