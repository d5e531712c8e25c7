#pragma once

#include "sdk/services/ads/ad_payloads.h"
#include "sdk/services/attribution/app_tracking_event.h"

namespace zestivo::sdk {

/// The only code that talks to the attribution service. In the first frame after consent it announces the tracking
/// authorization, which starts the ads and releases the loading screen, and then starts the service.
class QuorvelAttribution {
 public:
  /// Load hook.
  static void Initialize();

  /// Answers whether the device has an advertising id.
  static void RetrieveIfInformationIsGatherable(std::function<void(bool)> onCallback);
  /// Reports the status of the user's consent.
  static void TrackUCS(bool status);
  /// The additions stay in the record.
  static void TrackEvent(AppTrackingEvent& trackingEvent, const Table& additionalCallbacks = {});
  /// Logs a failure in place of throwing it.
  static void TrackEvent(const std::string& eventToken, const Table& callbackParams);
  static void TrackRevenue(const QuorvelAdImpressionData& impression);
  static void TrackRevenue(const QuorvelAdInfo& ad);

  /// This platform has neither a tracking prompt, so the answer is -1, nor conversion values.
  static void RequestATT(const std::function<void(int)>& onComplete, std::string_view sceneName);
  static void UpdateConversionValue(uint8_t /*conversionValue*/) {}

 private:
  static void RegisterToUpdate();
  static void OnFirstFrameAfterConsent();
  static void InitializeAttribution();
  static void ReportMissingConsent();
  static void AwaitAttribution();
  static void OnAttributionChanged(const AttributionService::Attribution& attribution);
  static void OnEventFailure(const AttributionService::EventFailure& failure);
};

}  // namespace zestivo::sdk
