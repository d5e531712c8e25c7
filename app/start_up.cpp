#include "app/start_up.h"

#include "engine/platform/preferences.h"

namespace zestivo {

std::vector<LoadHook> StartUpList(const Options& options) {
  const auto protectProgress = [isTrial = options.IsTrial()] {
    if (isTrial) Preferences::StopSaving();
  };
  return {
      {LoadPhase::Registration, "Protect saved progress", protectProgress},
  };
}

}  // namespace zestivo
