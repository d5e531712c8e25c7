/*
 * Gives the binding side and the calling side one spelling for each operation, so that a call
 * finds the function bound for it. The keys are grouped by service, and a prefix in the text keeps
 * the groups apart within the shared registry. They view string literals, so they remain valid for
 * the whole process.
 */
#pragma once

#include <string_view>

/// The keys under which the services bind their operations in `FunctionBinder`.
namespace zestivo::sdk::SDKQuery {

using Key = std::string_view;

namespace Mediation {
// Not joined to the keys at compile time: each one repeats the prefix in its own literal, and both
// must change together.
inline constexpr Key PREFIX = "MediationQ_";
inline constexpr Key IS_INTERSTITIAL_AD_READY = "MediationQ_IsInterstitialAdReady";
inline constexpr Key IS_INTERSTITIAL_AD_IN_GAP = "MediationQ_IsInterstitialAdInGap";
inline constexpr Key IS_REWARDED_AD_READY = "MediationQ_IsRewardedAdReady";
inline constexpr Key ARE_BANNER_ADS_DISABLED = "MediationQ_AreBannerAdsDisabled";
inline constexpr Key ARE_INTERSTITIAL_ADS_DISABLED = "MediationQ_AreInterstitialAdsDisabled";
inline constexpr Key SHOW_REWARDED_AD = "MediationQ_ShowRewardedAd";
// `QuorvelSDK` declares no call that goes by this name, unlike `SHOW_REWARDED_AD` above.
inline constexpr Key REFUSE_REWARDED_AD = "MediationQ_RefuseRewardedAd";
inline constexpr Key SHOW_INTERSTITIAL_AD = "MediationQ_ShowInterstitialAd";
// The text says "GapTimerDuration", while the after-rewarded key below says "GapDuration". Use the
// constants rather than building a text from their names, since a differing text is a different
// key.
inline constexpr Key SET_INTERSTITIAL_GAP_DURATION = "MediationQ_SetInterstitialGapTimerDuration";
inline constexpr Key SET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION =
    "MediationQ_SetInterstitialAfterRewardedGapDuration";
inline constexpr Key GET_INTERSTITIAL_GAP_DURATION = "MediationQ_GetInterstitialGapTimerDuration";
inline constexpr Key GET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION =
    "MediationQ_GetInterstitialAfterRewardedGapDuration";
inline constexpr Key SHOW_GAPLESS_INTERSTITIAL_AD = "MediationQ_ShowGaplessInterstitialAd";
inline constexpr Key DISABLE_INTERSTITIAL_ADS = "MediationQ_DisableInterstitialAds";
inline constexpr Key ENABLE_INTERSTITIAL_ADS = "MediationQ_EnableInterstitialAds";
inline constexpr Key SHOW_BANNER_FIELD = "MediationQ_ShowBannerField";
inline constexpr Key HIDE_BANNER_FIELD = "MediationQ_HideBannerField";
inline constexpr Key DISABLE_BANNER_ADS = "MediationQ_DisableBannerAds";
inline constexpr Key ENABLE_BANNER_ADS = "MediationQ_EnableBannerAds";
inline constexpr Key GET_BANNER_HEIGHT = "MediationQ_GetBannerHeight";
}  // namespace Mediation

namespace Analytics {
inline constexpr Key PREFIX = "Analytics_";
inline constexpr Key UPDATE_USER_PROPERTY = "Analytics_UpdateUserProperty";
}  // namespace Analytics

namespace Coroutines {
inline constexpr Key PREFIX = "Coroutines_";
inline constexpr Key GET_COROUTINE_RUNNER = "Coroutines_GetCoroutineRunner";
}  // namespace Coroutines

namespace RemoteConfig {
// The getters have one key for each value type, so an int and a 64-bit read are bound separately
// even when they ask for the same setting.
inline constexpr Key PREFIX = "RC_";
inline constexpr Key GET_TEST_GROUP = "RC_GetTestGroup";
inline constexpr Key GET_INT = "RC_GetInt";
inline constexpr Key GET_STRING = "RC_GetString";
inline constexpr Key GET_BOOL = "RC_GetBool";
inline constexpr Key GET_FLOAT = "RC_GetFloat";
inline constexpr Key GET_DOUBLE = "RC_GetDouble";
inline constexpr Key GET_LONG = "RC_GetLong";
}  // namespace RemoteConfig

namespace RemoteDocument {
inline constexpr Key PREFIX = "RD_";
// The text is shortened to "GetDoc", so it does not match the constant's name.
inline constexpr Key GET_DOCUMENT = "RD_GetDoc";
}  // namespace RemoteDocument

namespace IPLocation {
inline constexpr Key PREFIX = "IPL_";
inline constexpr Key GET_IP_LOCATION = "IPL_GetIPLocation";
}  // namespace IPLocation

}  // namespace zestivo::sdk::SDKQuery
