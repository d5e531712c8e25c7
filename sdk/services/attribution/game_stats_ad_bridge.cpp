/*
 * Translates the ad events of the three formats into ad events of the game-analytics service. Each
 * listener holds the action it reports and takes the ad from the event's data, which is either an
 * ad's info or an error that contains one.
 */
#include "sdk/services/attribution/game_stats_ad_bridge.h"

#include "sdk/backends/backends.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/services/ads/ad_events.h"
#include "sdk/services/ads/ad_payloads.h"

namespace zestivo::sdk {
namespace {

using Service = GameStatsService;
using enum Service::AdAction;

Service::AdType GetGSAdType(QuorvelAdType type) {
  switch (type) {
    case QuorvelAdType::BANNER:
      return Service::AdType::Banner;
    case QuorvelAdType::REWARDED:
      return Service::AdType::RewardedVideo;
    case QuorvelAdType::INTERSTITIAL:
      return Service::AdType::Interstitial;
  }
  // The switch has no default, so a compiler can warn when a new ad type lacks its case. A value
  // outside the cases ends here.
  return Service::AdType::Undefined;
}

Service::AdError GetGSAdErrorType(QuorvelAdErrorType kind) {
  switch (kind) {
    case QuorvelAdErrorType::Custom:
      // A custom error is a known kind without a closer match, hence Unknown; Undefined is left
      // for kinds that the switch does not list.
      return Service::AdError::Unknown;
    case QuorvelAdErrorType::NoConnection:
      return Service::AdError::Offline;
    case QuorvelAdErrorType::NoFill:
      return Service::AdError::NoFill;
  }
  return Service::AdError::Undefined;
}

void Bridge(events::Name name, Service::AdAction action) {
  QuorvelSDK::AddListener(name, [action](const Value& data) {
    const auto* failure = data.TryAs<QuorvelAdError>();
    // Data that is no error has to be a `QuorvelAdInfo`.
    const QuorvelAdInfo& ad = failure ? failure->AdInfo : data.As<QuorvelAdInfo>();
    Service::AdEvent event{action, GetGSAdType(ad.AdType), ad.AdNetwork, ad.AdPlacement};
    if (failure) event.error = GetGSAdErrorType(failure->AdErrorType);
    Backends::Get().gameStats->SendAdEvent(event);
  });
}

}  // namespace

void InitGameStatsTracking() {
  for (const events::AdEvents& format : {events::kBanner, events::kRewarded, events::kInterstitial}) {
    Bridge(format.loadRequested, Request);
    Bridge(format.loaded, Loaded);
    // A failed load goes out with the action Undefined; its cause travels in the error that
    // `Bridge` fills in.
    Bridge(format.loadFailed, Undefined);
    Bridge(format.clicked, Clicked);
  }
  for (const events::AdEvents& format : {events::kRewarded, events::kInterstitial}) {
    Bridge(format.displayed, Show);
    Bridge(format.displayFailed, FailedShow);
  }
  Bridge(events::kRewardReceived, RewardReceived);
}

}  // namespace zestivo::sdk
