#pragma once

#include "sdk/backends/attribution_service.h"
#include "sdk/backends/local/id_source.h"
#include "sdk/backends/local/journal.h"
#include "sdk/backends/local/local_settings.h"
#include "sdk/backends/local/replies.h"

namespace zestivo::sdk {

/// Every installation is organic, and has two random ids that are made when the service first starts.
class LocalAttribution final : public AttributionService {
 public:
  explicit LocalAttribution(const LocalSettings& settings) : _settings(settings.attribution) {}

  TrackingAuthorization GetTrackingAuthorization() const override { return TrackingAuthorization::NotNeeded; }
  void Start(Config config) override;
  std::optional<Attribution> GetAttribution() const override { return _attribution; }
  void GetAdvertisingId(std::function<void(const OptionalText&)> done) override;
  void TrackEvent(const Event& event) override;
  void TrackAdRevenue(const AdRevenue& report) override;

 private:
  /// True for a new installation.
  bool LoadOrMakeIds();
  void ReportFailure(const Event& event);

  LocalSettings::Attribution _settings;
  Config _config;
  OptionalText _deviceId;
  OptionalText _advertisingId;
  std::optional<Attribution> _attribution;
  IdSource _ids{"attribution"};
  Replies _replies;
  Journal _journal{"attribution"};
};

}  // namespace zestivo::sdk
