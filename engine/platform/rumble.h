#pragma once

#include <deque>

#include "engine/core/object.h"
#include "engine/platform/haptics.h"

namespace zestivo {

/// Plays the game's haptics on the motors of the first game pad, if one is plugged in.
class Rumble : public Object {
 public:
  explicit Rumble(Haptics& haptics);
  ~Rumble();

  /// Moves on through the running effect.
  void Update();

 private:
  void Play(const HapticEffect& effect);
  void Adjust(float intensity, float sharpness);
  void Stop();
  void StartFirstPulse();

  std::deque<HapticPulse> _pulses;
  double _pulseEnd = 0;
};

}  // namespace zestivo
