#pragma once

#include <string_view>

/// The bus events that the kit's core and the game share. They carry no data unless a comment says so.
namespace zestivo::sdk::events {

using Name = std::string_view;

inline constexpr Name kAwake = "Engine_OnAwake";
inline constexpr Name kStart = "Engine_OnStart";
inline constexpr Name kUpdate = "Engine_OnUpdate";
inline constexpr Name kLateUpdate = "Engine_OnLateUpdate";
inline constexpr Name kFocusGained = "Engine_OnApplicationFocusTrue";
inline constexpr Name kFocusLost = "Engine_OnApplicationFocusFalse";
inline constexpr Name kPaused = "Engine_OnApplicationPauseTrue";
inline constexpr Name kUnpaused = "Engine_OnApplicationPauseFalse";
inline constexpr Name kResume = "Engine_OnApplicationResume";
inline constexpr Name kQuit = "Engine_OnApplicationQuit";
inline constexpr Name kCoroutineRunnerReady = "Engine_CoroutineRunner_OnReady";
inline constexpr Name kBackground = "BGHANDLE_OnBackground";
inline constexpr Name kForeground = "BGHANDLE_OnForeground";

inline constexpr Name kConsentAccepted = "CONSENT_ACCEPTED";
inline constexpr Name kTrackingAuthorizationResulted = "AppTracking_ATTResulted";
inline constexpr Name kAppTrackerInitialized = "InternalAppTracking_AppTrackerInitialized";
inline constexpr Name kAnalyticsInitialized = "Analytics_ANALYTICS_INITIALIZED";
inline constexpr Name kMediationInitialized = "OnMediationSdkInitializedEvent";
/// Sent with the success flag and then without data. It can come a second time.
inline constexpr Name kRemoteConfigCompleted = "RConf_FetchingCompleted";
inline constexpr Name kSdkReady = "OnSDKReady";
inline constexpr Name kCountryObtained = "IPLocation_OnObtained";

/// Carries an `AnalyticEvent`.
inline constexpr Name kAnalyticEvent = "InternalAnalytic_EventOccured";
/// Carries an `AnalyticEvent` whose name is the event token.
inline constexpr Name kAppTrackerCustomEvent = "InternalAppTracking_AppTrackerCustomEvent";
inline constexpr Name kLevelBegan = "LT_BeginTracking";
inline constexpr Name kLevelEnded = "LT_EndTracking";
inline constexpr Name kAppReadyToInteract = "QT_AppReadyToInteract";
inline constexpr Name kRateRequested = "AppRating_OnRateEvent";

/// Carries the ad's information, or "" when the ads service has not started.
inline constexpr Name kInterstitialHidden = "MediationInt_OnAdHiddenEvent";
/// Carries a `RewardedResult`.
inline constexpr Name kRewardedResulted = "MediationRVHandle_OnRewardedResulted";

}  // namespace zestivo::sdk::events
