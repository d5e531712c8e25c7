#pragma once

#include "sdk/core/conversion.h"
#include "sdk/core/sdk_config.h"
#include "sdk/core/timer.h"

namespace zestivo::sdk {

/// Tries a failed load again after growing delays, and stays at the longest.
class LoadRetry {
 public:
  explicit LoadRetry(void (*load)())
      : _requestGaps(ConvertTo<std::vector<int>>(SDKConfig::GetConfig(SDKConfigKeys::ARRAY_INT_AD_REQUEST_GAPS))) {
    _timer.SetOnComplete(load);
  }

  void Schedule() {
    _timer.SetDuration(static_cast<float>(_requestGaps.at(_index))).Restart();
    _index = std::min(_index + 1, _requestGaps.size() - 1);
  }

  void BackToShortest() { _index = 0; }

 private:
  std::vector<int> _requestGaps;
  size_t _index = 0;
  Timer _timer;
};

}  // namespace zestivo::sdk
