#pragma once

#include "engine/core/clock.h"

namespace zestivo::sdk {

class GlobalDataObject;

/// Reports each level's start, first touch, durations and frame rate, and the levels that are goal points.
/// Durations leave out the time in the background.
class QuorvelLevelTracking {
 public:
  /// Load hook.
  static void InitializeOnStart();

 private:
  static void Initialize();
  static void HandleUserLevel(GlobalDataObject& levelIndex);
  static void OnLevelBegin();
  static void OnFirstTouch(int touchCount);
  static void OnLevelEnd();
  static void StartBackgroundTimer();
  static void EndBackgroundTimer();
  static double SecondsInLevel();

  static inline WallTime _levelBegin;
  static inline WallTime _backgroundTimerBegin;
  static inline double _levelFirstTouchDuration = 0;
  static inline double _timeSpentInBackground = 0;
};

}  // namespace zestivo::sdk
