#pragma once

#include "sdk/core/event_names.h"

namespace zestivo::sdk::events {

/// The events of one ad format. The two failures carry a `QuorvelAdError`, `justBeforeStart` nothing, and the others
/// a `QuorvelAdInfo`. A banner has no shows.
struct AdEvents {
  Name loadRequested;
  Name loaded;
  Name loadFailed;
  Name clicked;
  Name revenuePaid;
  Name start;
  Name justBeforeStart;
  Name displayed;
  Name displayFailed;
  Name hidden;
};

inline constexpr AdEvents kInterstitial{
    .loadRequested = "MediationInt_OnAdLoadRequested",
    .loaded = "MediationInt_OnAdLoadedEvent",
    .loadFailed = "MediationInt_OnAdLoadFailedEvent",
    .clicked = "MediationInt_OnAdClickedEvent",
    .revenuePaid = "MediationInt_OnAdRevenuePaidEvent",
    .start = "InternalAnalytic_OnAdIntStart",
    .justBeforeStart = "MediationInt_OnJustBeforeAdStartEvent",
    .displayed = "MediationInt_OnAdDisplayedEvent",
    .displayFailed = "MediationInt_OnAdDisplayFailedEvent",
    .hidden = kInterstitialHidden,
};

inline constexpr AdEvents kRewarded{
    .loadRequested = "MediationRV_OnAdLoadRequested",
    .loaded = "MediationRV_OnAdLoadedEvent",
    .loadFailed = "MediationRV_OnAdLoadFailedEvent",
    .clicked = "MediationRV_OnAdClickedEvent",
    .revenuePaid = "MediationRV_OnAdRevenuePaidEvent",
    .start = "InternalAnalytic_OnAdRewStart",
    .justBeforeStart = "MediationRV_OnJustBeforeAdStartEvent",
    .displayed = "MediationRV_OnAdDisplayedEvent",
    .displayFailed = "MediationRV_OnAdDisplayFailedEvent",
    .hidden = "MediationRV_OnAdHiddenEvent",
};

inline constexpr AdEvents kBanner{
    .loadRequested = "MediationBan_OnAdLoadRequested",
    .loaded = "MediationBan_OnAdLoadedEvent",
    .loadFailed = "MediationBan_OnAdLoadFailedEvent",
    .clicked = "MediationBan_OnAdClickedEvent",
    .revenuePaid = "MediationBan_OnAdRevenuePaidEvent",
    .start = "InternalAnalytic_OnAdBannerStart",
};

// Without data: a request, one that the gap blocked, and the end of a gap.
inline constexpr Name kInterstitialOpportunity = "InternalAnalytic_OnAdIntOpp";
inline constexpr Name kInterstitialGapOpportunity = "InternalAnalytic_OnAdIntGOpp";
inline constexpr Name kInterstitialMissedOpportunity = "InternalAnalytic_OnAdIntMOpp";
inline constexpr Name kRewardedOpportunity = "InternalAnalytic_OnAdRewOPP";

/// These two carry a `QuorvelAdInfo`.
inline constexpr Name kRewardReceived = "MediationRV_OnAdReceivedRewardEvent";
inline constexpr Name kAdRevenueUpdated = "InternalAnalytic_OnROASUpdateEvent";
/// Carries an `AnalyticEvent`.
inline constexpr Name kAdError = "InternalAnalytic_OnAdErrorEvent";
/// Carries a `QuorvelAdImpressionData`.
inline constexpr Name kImpressionDataReady = "ImpressionDataReady";

}  // namespace zestivo::sdk::events
