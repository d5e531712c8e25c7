#pragma once

#include "sdk/core/event_names.h"

/// The bus events among the services, other than those about ads. They carry no data unless a comment says so.
namespace zestivo::sdk::events {

inline constexpr Name kInternalTrackingAuthorizationResulted = "InternalAppTracking_ATTResulted";
inline constexpr Name kPrivacyPolicyOpened = "CONSENT_PP_OPEN";
inline constexpr Name kLevelFirstTouch = "LT_FirstTouch";

/// These two carry a `ForwardedEvent`. The second is completed by a platform's name.
inline constexpr Name kEventForAllPlatforms = "InternalAnalytic_EventOccuredForAllPlatforms";
inline constexpr Name kEventForPlatformPrefix = "InternalAnalytic_EventOccuredForPlatform_";
/// Carries a `UserProperty`.
inline constexpr Name kUserPropertyUpdated = "InternalAnalytic_UserPropertyUpdated";

inline constexpr Name kEvaInitialized = "EVA_Initialized";
inline constexpr Name kEvaInitializationError = "EVA_InitializationError";
inline constexpr Name kEvaAnalyticsInitialized = "EVA_AnalyticsInitialized";
inline constexpr Name kEvaRemoteConfigStarted = "EVA_RemoteConfigInitializationStarted";
inline constexpr Name kRemoteConfigStarted = "RConf_FetchingStarted";
inline constexpr Name kGameStatsInitializeCalled = "GSTATS_InitializeCalled";
/// These two carry the success flag.
inline constexpr Name kEvaRemoteConfigInitialized = "EVA_RemoteConfigInitialized";
inline constexpr Name kGameStatsRemoteConfigInitialized = "GSTATS_RemoteConfigInitialized";

}  // namespace zestivo::sdk::events
