/*
 * Turns the outcome of the service client's fetch into the events that the game listens to. A
 * finished configuration passes its success flag to the shared callback, and an initialization
 * error passes false, so the game hears of completion on both paths. The callback first writes the
 * remote gaps into the SDK configuration and reports the configuration's id, and announces
 * completion last.
 */
#include "sdk/services/analytics/quorvel_remote_config.h"

#include "engine/core/log.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/sdk_config.h"
#include "sdk/core/user_data.h"
#include "sdk/core/utilities/native_utilities.h"
#include "sdk/services/data_keys.h"
#include "sdk/services/service_events.h"

namespace zestivo::sdk {
namespace {

using enum SDKConfigKeys;

constexpr std::string_view kConfigInCache = "QV_ConfigInCache";

void ApplyGaps() {
  const int gap =
      QuorvelSDK::RC_GetInt(QuorvelRemoteConfig::kGapKey, SDKConfig::GetConfig<int>(INT_INTERSTITIAL_SHOW_GAP));
  SDKConfig::SetConfig(INT_INTERSTITIAL_SHOW_GAP, gap);
  // The plain gap has to be settled first, for it is the last fallback here: the remote key comes
  // first, then the local setting, then that gap. With a remote gap of 40 and neither of the other
  // two, both gaps end at 40.
  const int afterRewarded = SDKConfig::GetConfigSafe(INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, gap);
  SDKConfig::SetConfig(INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED,
                       QuorvelSDK::RC_GetInt(QuorvelRemoteConfig::kGapAfterRewardedKey, afterRewarded));
}

void ReportAppliedConfig() {
  const std::string id = QuorvelSDK::RC_GetString("ConfigID", "Failed");
  QuorvelSDK::UpdateUserProperty(keys::kConfigApplied, id);
  QuorvelSDK::SendAnalyticEvent("ConfigTag",
                                Table{{"InCacheConfig", UserData::Load<OptionalText>(kConfigInCache, "LOCAL_CONFIG")},
                                      {"AppliedConfig", id},
                                      {"TestGroupId", QuorvelSDK::RC_GetTestGroup()},
                                      {"CountryCode", QuorvelSDK::GetCountry()}});
  // This has to follow the event above, which reads the stored id as the earlier configuration.
  // Saved sooner, the new id would appear there as both `InCacheConfig` and `AppliedConfig`.
  QuorvelSDK::UpdateUserProperty(kConfigInCache, id);
  QuorvelSDK::SendAppTrackingEvent(SDKConfig::GetConfig<std::string>(STR_ATTRIBUTION_REMOTE_CONFIG_ID),
                                   Table{{"CT", id}, {"AV", NativeUtilities::AppVersion()}});
}

}  // namespace

void QuorvelRemoteConfig::Initialize() {
  const Callback announceStart = [] { QuorvelSDK::SendSDKEvent(events::kRemoteConfigStarted); };
  QuorvelSDK::AddListener(events::kEvaRemoteConfigStarted, announceStart);
  QuorvelSDK::AddListener(events::kEvaRemoteConfigInitialized, &RCInitializedCallback);
  // With no service there is nothing to fetch: the game starts on its defaults.
  QuorvelSDK::AddListener(events::kEvaInitializationError, [announceStart] {
    announceStart();
    RCInitializedCallback(false);
  });
}

void QuorvelRemoteConfig::RCInitializedCallback(const Value& isSuccessful) {
  Guarded("Applying the remote gaps", &ApplyGaps);
  Guarded("Reporting the remote configuration", &ReportAppliedConfig);
  // The event goes out twice, first with the flag and then without data.
  QuorvelSDK::SendSDKEvent(events::kRemoteConfigCompleted, isSuccessful);
  QuorvelSDK::SendSDKEvent(events::kRemoteConfigCompleted);
}

}  // namespace zestivo::sdk
