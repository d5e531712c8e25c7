/*
 * Builds the full set of local services and hands it over in one Backends value. Each service is
 * made here and owned by the result through a unique_ptr. The settings go to those services whose
 * constructors take them, and the remote configuration file to one alone.
 */
#include "sdk/backends/local/local_backends.h"

#include "sdk/backends/local/local_alerts.h"
#include "sdk/backends/local/local_attribution.h"
#include "sdk/backends/local/local_country.h"
#include "sdk/backends/local/local_crash_reports.h"
#include "sdk/backends/local/local_event_analytics.h"
#include "sdk/backends/local/local_game_stats.h"
#include "sdk/backends/local/local_mediation.h"
#include "sdk/backends/local/local_remote_config.h"
#include "sdk/backends/local/local_review.h"

namespace zestivo::sdk {

Backends MakeLocalBackends(const LocalSettings& settings, const std::filesystem::path& remoteConfigFile) {
  // Designated initialisers must follow the order in which Backends declares its members, so a new
  // service has to be put in its matching place.
  return {
      .mediation = std::make_unique<LocalMediation>(settings),
      .adQuality = std::make_unique<LocalAdQuality>(),
      .eventAnalytics = std::make_unique<LocalEventAnalytics>(settings),
      .remoteConfig = std::make_unique<LocalRemoteConfig>(settings, remoteConfigFile),
      .crashReports = std::make_unique<LocalCrashReports>(),
      .gameStats = std::make_unique<LocalGameStats>(),
      .attribution = std::make_unique<LocalAttribution>(settings),
      .review = std::make_unique<LocalReview>(settings),
      .country = std::make_unique<LocalCountry>(settings),
      .alerts = std::make_unique<LocalAlerts>(),
  };
}

}  // namespace zestivo::sdk
