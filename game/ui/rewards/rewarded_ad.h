#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "engine/core/value.h"

namespace zestivo {

/// Whether a rewarded ad is ready. When none is, the player is told so.
bool CheckRewardedAdReady();

/// Shows the ad that is ready, and reports once whether it earned its reward. Other placements' results are ignored.
void RequestRewardedAd(const std::string& placement, Delegate<bool> onResult);

/// Sends an event that carries the level's number under `numberKey`, its "LevelTag", and then `more`.
void SendLevelEvent(std::string_view name, std::string_view numberKey, const Table& more = {});

}  // namespace zestivo
