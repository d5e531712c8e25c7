#pragma once

#include "sdk/core/timer.h"
#include "sdk/services/attribution/quorvel_app_tracking.h"

namespace zestivo::sdk {

/// The reports of an ad's start and of an opportunity. Both log a failure in place of throwing it.
class AdTracking {
 public:
  using AdType = QuorvelAppTracking::AdType;

  /// Those of the game-progress parameters that the attribution service gets.
  static Table GameProgress();

  void HandleAdStartTracking(const QuorvelAdInfo& ad, AdType type) const;
  void HandleAdOppTracking(AdType type) const;

  OptionalText MediationUserId = "NOT-SET";
  OptionalText AttributionId = "NOT-SET";
  /// Opportunities tell its elapsed time, which until it is started counts from the application's start.
  Timer OpportunityTimer;

 private:
  void ReportStart(const QuorvelAdInfo& ad, AdType type) const;
  void ReportOpportunity(AdType type) const;
  Table Describe(const QuorvelAdInfo& ad) const;
};

}  // namespace zestivo::sdk
