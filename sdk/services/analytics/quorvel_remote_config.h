#pragma once

#include "engine/core/value.h"

namespace zestivo::sdk {

/// The one sender of `events::kRemoteConfigCompleted`, which the game waits for. Before it sends, it applies the kit's
/// own remote keys and reports which configuration is in force.
class QuorvelRemoteConfig {
 public:
  static constexpr const char* kGapKey = "InterstitialShowGap";
  static constexpr const char* kGapAfterRewardedKey = "AftRewIntShowGap";

  /// Load hook.
  static void Initialize();

 private:
  static void RCInitializedCallback(const Value& isSuccessful);
};

}  // namespace zestivo::sdk
