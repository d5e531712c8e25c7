#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "sdk/core/value_reading.h"

namespace zestivo::sdk {

/// The service that tells where an installation came from, and collects events and ad revenue for it.
class AttributionService {
 public:
  enum class TrackingAuthorization { NotNeeded, NotDetermined, Denied, Authorized };
  enum class Environment { Sandbox, Production };

  struct Attribution {
    OptionalText trackerToken;
    OptionalText trackerName;
    OptionalText deviceId;
    OptionalText campaign;
  };

  struct EventFailure {
    OptionalText deviceId;
    OptionalText timestamp;
    OptionalText message;
    OptionalText callbackId;
    OptionalText eventToken;
  };

  /// The service logs only its errors.
  struct Config {
    std::string appToken;
    Environment environment = Environment::Sandbox;
    std::function<void(const Attribution&)> onAttributionChanged;
    std::function<void(const EventFailure&)> onEventFailure;
  };

  struct Revenue {
    double amount = 0;
    std::string currency;
  };

  using Parameters = std::vector<std::pair<std::string, OptionalText>>;

  struct Event {
    std::string token;
    std::optional<Revenue> revenue;
    Parameters callbackParameters;
    Parameters partnerParameters;
    OptionalText transactionId;
    OptionalText callbackId;
  };

  /// The service's name for revenue that the ads-mediation service reports.
  static constexpr const char* kMediationSource = "mediation";

  struct AdRevenue {
    std::string source;
    std::optional<Revenue> revenue;
    OptionalText network;
    OptionalText unit;
    OptionalText placement;
  };

  virtual ~AttributionService() = default;

  virtual TrackingAuthorization GetTrackingAuthorization() const = 0;
  /// Until this is called, nothing is recorded.
  virtual void Start(Config config) = 0;
  /// None until it has arrived.
  virtual std::optional<Attribution> GetAttribution() const = 0;
  virtual void GetAdvertisingId(std::function<void(const OptionalText&)> done) = 0;
  virtual void TrackEvent(const Event& event) = 0;
  virtual void TrackAdRevenue(const AdRevenue& report) = 0;
};

}  // namespace zestivo::sdk
