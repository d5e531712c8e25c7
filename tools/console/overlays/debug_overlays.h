#pragma once

#include <memory>

#include "tools/console/overlays/on_gui_drawer.h"

namespace zestivo::console {

/// The frame rate averaged over ten frames. It reads unscaled time, so that it tells the real rate at any time scale,
/// 0 included; it shows 0 until the first ten frames have passed.
class FrameRateSampler {
 public:
  static constexpr int kFrames = 10;

  /// A frame that took no time is not counted.
  void Sample(float unscaledDelta);
  float Average() const { return _average; }

 private:
  float _sum = 0;
  int _counter = 0;
  float _average = 0;
};

/// The debugging commands' overlays: the analytics event monitor, and boxes that show the time scale and the frame
/// rate at the top right of the screen. Main thread only.
class DebugOverlays {
 public:
  /// Gives the debugging commands their overlays.
  static void Install();

  static void ShowTimeScale(bool shown);
  static void ShowFpsCounter(bool shown);
  static const FrameRateSampler& FpsSampler() { return _fpsSampler; }

 private:
  static void SampleFrame();

  static inline std::unique_ptr<Debugging::OnGUIDrawer> _timeScaleDrawer;
  static inline std::unique_ptr<Debugging::OnGUIDrawer> _fpsDrawer;
  static inline FrameRateSampler _fpsSampler;
};

}  // namespace zestivo::console
