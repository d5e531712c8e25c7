#pragma once

#include "engine/core/clock.h"

namespace zestivo::sdk {

/// Counts app sessions from 0: one for every start, and one for every long stay in the background.
class QuorvelSessionTracking {
 public:
  static constexpr int BG_TIME_FOR_A_NEW_SESSION = 120;

  /// Load hook.
  static void RegisterSessionHandling();

 private:
  static void CountSession();
  static void OnWentBG();
  static void OnCameFG();

  static inline WallTime _userLeftAppDT;
};

}  // namespace zestivo::sdk
