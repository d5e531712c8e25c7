#pragma once

#include <optional>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/value.h"
#include "sdk/core/timer.h"

namespace zestivo::sdk {

/// Takes the mean frame rate of each second in the foreground, in real time.
class FPSTracker : public Object {
 public:
  FPSTracker();

  void StartFPSTracking();
  /// The samples stay until the next start.
  void FinishFPSTracking();
  /// The statistics of the samples, which are all -1 while there are none.
  Table ToParameters() const;

 private:
  void FPSTracking();
  void Reset(bool clearList);

  float _avgFPS = 0;
  int _counter = 0;
  bool _isSampleReady = false;
  bool _running = false;
  std::vector<int> _fpsSamples;
  Timer _timer;
  std::optional<WallTime> _startTime;
  std::optional<WallTime> _endTime;
};

}  // namespace zestivo::sdk
