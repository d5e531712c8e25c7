/*
 * Advances the frame's clocks from a single reading of the real one.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace zestivo {

void Time::BeginFrame(bool suspended) {
  const double reading = RealNow();
  _unscaledDelta = static_cast<float>(reading - _unscaledNow);
  _unscaledNow = reading;
  // Capped before scaling: a 0.5 s stall at scale 2 gives 0.2 s.
  _delta = suspended ? 0 : std::min(_unscaledDelta, kMaxDelta) * _scale;
  _now += _delta;
  _unsimulated += _delta;
  ++_frameCount;
}

}  // namespace zestivo
