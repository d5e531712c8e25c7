#pragma once

namespace zestivo::sdk {

/// Turns the application's pauses into `events::kBackground` and `events::kForeground`, which always alternate.
class QuorvelBackgroundTracking {
 public:
  /// Load hook.
  static void Initialize();

 private:
  static void OnPauseTrue();
  static void OnPauseFalse();

  static inline bool _paused = false;
};

}  // namespace zestivo::sdk
