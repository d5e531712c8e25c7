/*
 * Declares the flow that owns the gap timer, the load retry and the two show pipelines for
 * interstitials. Whether interstitials are enabled is shared by all instances and can change
 * before one exists, while gap and source belong to the instance. Construction connects the
 * service's callbacks; Start must follow before a show request, because it fills the pipelines.
 */
#pragma once

#include "sdk/backends/ad_records.h"
#include "sdk/core/pipeline.h"
#include "sdk/services/ads/load_retry.h"

namespace zestivo::sdk {

/// Keeps one interstitial loaded, and shows it when the gap since the last full-screen ad has passed.
class InterstitialFlow : public Object {
 public:
  static bool IsEnabled() { return _isInterstitialEnabled; }
  static void EnableInterstitial();
  // An ad that is already loaded stays with the service, but new loads and show requests stop at
  // this flag.
  static void DisableInterstitial() { _isInterstitialEnabled = false; }
  static void LoadInterstitial();
  static bool IsInterstitialReady();

  InterstitialFlow();

  /// At the service's start, which begins a full gap.
  void Start();
  // Takes the gap lengths from remote config, with the configured ones as fallback.
  void OnRCFetchCompleted();

  /// A request that cannot show is dropped, and nothing answers it.
  void ShowInterstitial(const std::string& impressionSource) { Request(*_interstitialPipeline, impressionSource); }
  // Skips the gap but still needs a loaded ad and the enabled flag.
  void ShowGaplessInterstitial(const std::string& source) { Request(*_noTouchInterstitialPipeline, source); }

  bool IsInterstitialInGap() const { return !_interstitialShowGapTimer.IsDone(); }
  int GapDuration() const { return _intShowGap; }
  int GapDurationAfterRewarded() const { return _intShowGapAfterRewarded; }
  // Changes the running gap too, unless the last closed ad was a rewarded one.
  void SetInterstitialGapDuration(int seconds);
  void SetInterstitialGapDurationAfterRewarded(int seconds);

 private:
  void BuildPipelines();
  void Request(Pipeline& pipeline, const std::string& impressionSource);
  void Show();
  void RestartGap(int seconds);

  void OnInterstitialLoadedEvent(const ServiceAdInfo& ad);
  void OnInterstitialLoadFailedEvent(const ServiceAdError& error);
  void OnInterstitialDisplayedEvent(const ServiceAdInfo& ad);
  void OnInterstitialAdFailedToDisplayEvent(const ServiceAdError& error, const ServiceAdInfo& ad);
  void OnInterstitialClickedEvent(const ServiceAdInfo& ad, const ServicePlacement& placement);
  void OnInterstitialHiddenEvent(const ServiceAdInfo& ad);
  void OnInterstitialAdRevenuePaidEvent(const ServiceAdInfo& ad);

  static inline bool _isInterstitialEnabled = true;

  // Both lengths are whole seconds and are turned into float for the timer.
  int _intShowGap;
  int _intShowGapAfterRewarded;
  // Tells which of the two lengths a setter may apply to the running timer.
  bool _isLastAdRewarded = false;
  Timer _interstitialShowGapTimer;
  LoadRetry _retry{&LoadInterstitial};
  // Kept from the latest load, for the start event that Show sends.
  ServiceAdInfo _lastLoadedIntAdInfo;
  std::string _interstitialImpressionSource;
  std::shared_ptr<Pipeline> _interstitialPipeline = Pipeline::Create();
  std::shared_ptr<Pipeline> _noTouchInterstitialPipeline = Pipeline::Create();
};

}  // namespace zestivo::sdk
