#include "sdk/services/tracking/quorvel_background_tracking.h"

#include <utility>

#include "sdk/core/quorvel_sdk.h"

namespace zestivo::sdk {

void QuorvelBackgroundTracking::Initialize() {
  QuorvelSDK::AddListener(events::kPaused, &OnPauseTrue);
  QuorvelSDK::AddListener(events::kUnpaused, &OnPauseFalse);
}

void QuorvelBackgroundTracking::OnPauseTrue() {
  if (std::exchange(_paused, true)) return;
  QuorvelSDK::SendSDKEvent(events::kBackground);
  QuorvelSDK::SendAnalyticEvent("SDK_APP_WENT_BG");
}

void QuorvelBackgroundTracking::OnPauseFalse() {
  if (!std::exchange(_paused, false)) return;
  QuorvelSDK::SendSDKEvent(events::kForeground);
  QuorvelSDK::SendAnalyticEvent("SDK_APP_CAME_FG");
}

}  // namespace zestivo::sdk
