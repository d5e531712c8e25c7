#pragma once

#include <functional>
#include <string>

#include "engine/core/value.h"

namespace zestivo::sdk {

/// The service that collects analytics events and user properties.
class EventAnalyticsService {
 public:
  enum class Dependencies { Available, Unavailable };

  // The names that the service itself gives a meaning to.
  static constexpr const char* kAdPlatform = "ad_platform";
  static constexpr const char* kAdSource = "ad_source";
  static constexpr const char* kAdUnitName = "ad_unit_name";
  static constexpr const char* kAdFormat = "ad_format";
  static constexpr const char* kValue = "value";
  static constexpr const char* kCurrency = "currency";
  static constexpr const char* kAllowPersonalizedAds = "allow_personalized_ads";

  virtual ~EventAnalyticsService() = default;

  virtual void CheckDependencies(std::function<void(Dependencies)> done) = 0;
  /// Until this is called, nothing is recorded.
  virtual void EnableCollection() = 0;
  /// The parameters are text, int64 or double.
  virtual void LogEvent(const std::string& name, const Table& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace zestivo::sdk
