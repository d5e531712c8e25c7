#pragma once

#include <algorithm>

namespace zestivo {

/// Spaces frames evenly. A frame that is a little late is made up for; a stall is not.
class FramePacer {
 public:
  /// How long to sleep, now that a frame has ended, before the next one begins.
  double SecondsUntilNextFrame(double now, double period) {
    _due = now - _due > 2 * period ? now : _due + period;
    return std::max(_due - now, 0.0);
  }

 private:
  double _due = 0;
};

}  // namespace zestivo
