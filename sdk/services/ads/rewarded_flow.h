#pragma once

#include "sdk/backends/ad_records.h"
#include "sdk/core/pipeline.h"
#include "sdk/services/ads/ad_payloads.h"
#include "sdk/services/ads/load_retry.h"

namespace zestivo::sdk {

/// Keeps one rewarded ad loaded, and answers every request with one `events::kRewardedResulted`. Only a repeated
/// request for the ad that is showing goes without: that ad's result answers both.
class RewardedFlow : public Object {
 public:
  static constexpr float kSpamGuardSeconds = 1;

  static void LoadRewarded();
  static bool IsRewardedReady();
  static void SendResult(const std::string& tag, bool rewarded);

  RewardedFlow();

  /// At the service's start.
  void Start();
  void ShowRewarded(const std::string& tag);
  /// Answers a request that cannot show.
  void Refuse(const std::string& tag) const;

 private:
  void Show();
  QuorvelAdInfo DescribeLoadedAd() const;
  /// Gives the tag of the show that was running.
  std::string EndShow();

  void OnRewardedAdLoadedEvent(const ServiceAdInfo& ad);
  void OnRewardedAdLoadFailedEvent(const ServiceAdError& error);
  void OnRewardedVideoAdUnavailable() { _retry.Schedule(); }
  void OnRewardedAdDisplayedEvent(const ServiceAdInfo& ad);
  void OnRewardedAdFailedToDisplayEvent(const ServiceAdError& error, const ServiceAdInfo& ad);
  void OnRewardedAdClickedEvent(const ServiceAdInfo& ad, const ServicePlacement& placement);
  void OnRewardedAdHiddenEvent(const ServiceAdInfo& ad);
  void OnRewardedAdRevenuePaidEvent(const ServiceAdInfo& ad, const ServicePlacement& placement);
  void OnRewardedAdReceivedRewardEvent(const ServiceAdInfo& ad, const ServicePlacement& placement);

  std::optional<ServiceAdInfo> _lastLoadedRewAdInfo;
  std::string _requestedTag;
  /// The tag of the ad that is showing.
  OptionalText _rewardedImpressionSource;
  bool _rewardedResult = false;
  Timer _rewardedSpamPreventTimer;
  LoadRetry _retry{&LoadRewarded};
  std::shared_ptr<Pipeline> _rewardedPipeline = Pipeline::Create();
};

}  // namespace zestivo::sdk
