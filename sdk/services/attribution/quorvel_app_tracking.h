#pragma once

#include "sdk/services/ads/ad_payloads.h"

namespace zestivo::sdk {

/// Turns the ads wrapper's notices into reports for attribution and analytics: every ad that starts, every opportunity
/// for one, and their revenue. It also relays the attribution events that others put on the bus.
class QuorvelAppTracking {
 public:
  enum class AdType { Banner, Interstitial, Rewarded };

  // Load hooks
  static void Init();
  /// Forwards ad revenue as a second attribution event, when the settings have a token for it.
  static void InitializeSocialILRD();

  // These belong to a platform with conversion values. This one has none.
  static void ConversionInitialize() {}
  static void OnUserLTVChanged(const Value& /*value*/) {}
  static void SkAdNetworkUpdateConversionValue(int /*value*/) {}
  static void UpdateUserTrackingStatus() {}

 private:
  static void ListenToAds();
  static void OnAppTrackerInitialized();
  static void HandleInformationFlowConsent();
  static void AdErrorHandler(const Value& data);
  static void BannerRevenueCallbackHandler(const Value& adInfo);
  static void CustomAppTrackingEventHandler(const Value& data);
};

}  // namespace zestivo::sdk
