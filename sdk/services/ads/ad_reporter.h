#pragma once

#include "sdk/backends/ad_records.h"
#include "sdk/services/ads/ad_events.h"
#include "sdk/services/ads/ad_payloads.h"

namespace zestivo::sdk {

/// Tells the bus and analytics what happens to the ads of one format. A `step` completes the name of an analytics
/// event: "LOADED" gives "AD_INT_LOADED" for interstitials.
class AdReporter {
 public:
  constexpr AdReporter(QuorvelAdType type, std::string_view analyticPrefix) : _type(type), _prefix(analyticPrefix) {}

  QuorvelAdInfo Info() const { return QuorvelAdInfo::New(_type); }
  QuorvelAdInfo Info(const ServiceAdInfo& ad) const;
  QuorvelAdInfo Info(const ServiceAdInfo& ad, const ServicePlacement& placement) const;

  static void Send(events::Name event, const QuorvelAdInfo& info);
  void SendFailure(events::Name event, const ServiceAdError& error, const ServiceAdInfo* ad = nullptr) const;
  void SendStep(std::string_view step) const;
  /// The bus event, then the analytics event.
  void Report(events::Name event, const QuorvelAdInfo& info, std::string_view step) const;
  void SendErrorEvent(std::string_view step, const ServiceAdError& error, const Table& extras = {}) const;
  void CheckForNoFillError(const ServiceAdError& error) const;

 private:
  std::string AnalyticName(std::string_view step) const { return std::string(_prefix).append(step); }

  QuorvelAdType _type;
  std::string_view _prefix;
};

}  // namespace zestivo::sdk
