#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace zestivo {

/// Measures the frame rate during levels and, as a level starts, lowers the resolution of the 3D scene if the device
/// fell short. It never raises it again.
class ResolutionOptimizer final : public Component {
 public:
  struct Settings {
    float minRatio = 0.5f;
    int targetFrameRate = 60;
  };

  explicit ResolutionOptimizer(Settings settings) : _settings(settings) {}

  /// The share of the full resolution that the device manages, over the seconds since the last change. 0 until one
  /// second has been measured.
  static inline float AverageRatio = 0;
  static inline float CurrentSetRatio = 1;

 private:
  /// One second of frames.
  struct Window {
    float timePassed = 0;
    float totalRate = 0;
    int count = 0;
  };

  void OnCreate() override;
  void OnUpdate() override;

  void OnLevelSessionStarted();
  void AddSample(float frameRate);
  void ApplyResolution();

  Settings _settings;
  Window _window;
  int _sampleCount = 0;
  float _minSetRatio = kInfinity;
  bool _isFirstLevel = true;
};

}  // namespace zestivo
