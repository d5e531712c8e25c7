#pragma once

#include <vector>

#include "engine/core/current.h"
#include "engine/core/signal.h"

namespace zestivo {

enum class HapticKind {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  None
};

/// A stretch of even vibration; intensity 0 is a pause.
struct HapticPulse {
  float seconds = 0;
  float intensity = 0;     ///< 0 to 1
  float sharpness = 0.5f;  ///< 0 is a dull rumble, 1 a crisp tick.
};

struct HapticEffect {
  std::vector<HapticPulse> pulses;
  HapticKind kind = HapticKind::None;  ///< Set when it was asked for by kind.
};

/// The game's side of vibration. A new effect replaces the running one. The device, if there is one, listens.
class Haptics : public Current<Haptics> {
 public:
  /// The plain buzz.
  static void Vibrate();
  /// `None` does nothing.
  static void Play(HapticKind kind);
  static void PlayTransient(float intensity, float sharpness);
  static void PlayPattern(std::vector<HapticPulse> pulses) { Get().Played.Raise({std::move(pulses)}); }
  /// Changes the pulse that is running, if there is one.
  static void UpdateContinuous(float intensity, float sharpness) { Get().Adjusted.Raise(intensity, sharpness); }
  static void StopAll() { Get().Stopped.Raise(); }

  Signal<const HapticEffect&> Played;
  Signal<float, float> Adjusted;
  Signal<> Stopped;
};

}  // namespace zestivo
