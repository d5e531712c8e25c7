#pragma once

#include <memory>

#include "sdk/backends/alert_service.h"
#include "sdk/backends/attribution_service.h"
#include "sdk/backends/country_service.h"
#include "sdk/backends/crash_report_service.h"
#include "sdk/backends/event_analytics_service.h"
#include "sdk/backends/game_stats_service.h"
#include "sdk/backends/mediation_service.h"
#include "sdk/backends/remote_config_service.h"
#include "sdk/backends/review_service.h"

namespace zestivo::sdk {

/// The outside services. Each is called on the main thread and answers there, in a later frame: never inside the call.
struct Backends {
  std::unique_ptr<MediationService> mediation;
  std::unique_ptr<AdQualityService> adQuality;
  std::unique_ptr<EventAnalyticsService> eventAnalytics;
  std::unique_ptr<RemoteConfigService> remoteConfig;
  std::unique_ptr<CrashReportService> crashReports;
  std::unique_ptr<GameStatsService> gameStats;
  std::unique_ptr<AttributionService> attribution;
  std::unique_ptr<ReviewService> review;
  std::unique_ptr<CountryService> country;
  std::unique_ptr<AlertService> alerts;

  /// Comes first in the start-up list. They stay for the rest of the process.
  static void Install(Backends backends);
  /// Throws `NullError` before `Install`.
  static Backends& Get();
};

}  // namespace zestivo::sdk
