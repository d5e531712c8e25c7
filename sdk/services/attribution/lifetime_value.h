#pragma once

#include "engine/core/value.h"

namespace zestivo::sdk {

/// Sums the ad revenue into the player's estimated lifetime value, and reports each step of a grid that the sum passes.
/// The grid's spacing grows from 0.001 to 0.01. One update reports at most `kMaxStepsPerUpdate` steps: past that, it
/// passes over the steps in between and reports the one that the sum reached.
class LifetimeValue {
 public:
  static constexpr int kMaxStepsPerUpdate = 20;
  static constexpr std::string_view kInterstitialTotal = "QV_estLTV_INT";
  static constexpr std::string_view kRewardedTotal = "QV_estLTV_RV";
  static constexpr std::string_view kBannerTotal = "QV_estLTV_Banner";
  static constexpr std::string_view LAST_SENT_EST_LTV = "_lastSentEstLTV";
  static constexpr std::string_view EVENT_PREFIX = "QV_conv_est_";

  static void Init();
  /// Loads the last step that was reported.
  static void InitializeConversionSteps();

  // User properties reach the store only once analytics is ready, so these two go on from running values, which the
  // store only seeds.
  static void AddRevenue(std::string_view total, double revenue);
  static void CountAd(std::string_view count);

  /// Brings an estimate down on to the grid.
  static double ProcessDouble(double value);
  static double IncreaseAmount(double value);

 private:
  static void ReCalculateLTVSum(const Value& changedTotal);
  static void SendEstLTVUpdatedEvents(double estLTV);
  static void SendAnalyticEstLTVEventAndUpdateLastSent(double value);

  static inline double _lastSentEstLTV = 0;
};

}  // namespace zestivo::sdk
