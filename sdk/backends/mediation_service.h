#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "sdk/backends/ad_records.h"

namespace zestivo::sdk {

/// The service that finds and shows ads.
class MediationService {
 public:
  /// The callbacks of one ad format. Every show ends in exactly one of `Closed` and `ShowFailed`.
  struct Callbacks {
    Signal<const ServiceAdInfo&> Ready;
    Signal<const ServiceAdError&> LoadFailed;
    Signal<const ServiceAdInfo&> Opened;
    Signal<const ServiceAdInfo&> ShowSucceeded;
    Signal<const ServiceAdError&, const ServiceAdInfo&> ShowFailed;
    Signal<const ServiceAdInfo&, const ServicePlacement&> Clicked;
    Signal<const ServiceAdInfo&> Closed;

    // Only for rewarded ads. The reward comes before the close.
    Signal<const ServiceAdInfo&> Available;
    Signal<> Unavailable;
    Signal<const ServiceAdInfo&, const ServicePlacement&> Rewarded;
  };

  enum class BannerPosition { Top, Bottom };
  struct BannerRequest {
    bool adaptive = false;
    BannerPosition position = BannerPosition::Bottom;
  };

  /// The standard banner's height, in density-independent pixels.
  static constexpr float kBannerHeightDp = 50;

  virtual ~MediationService() = default;

  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetConsent(bool given) = 0;
  virtual void SetMetaData(std::string_view key, std::string_view value) = 0;
  virtual void SetPausesGameDuringAds(bool pauses) = 0;
  virtual void SetManualRewardedLoading(bool manual) = 0;
  /// Answered once by `Started`.
  virtual void Start(const std::string& appKey, const std::vector<std::string>& formats) = 0;
  virtual void OnApplicationPause(bool paused) = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;

  virtual void LoadRewarded() = 0;
  virtual bool IsRewardedAvailable() const = 0;
  virtual void ShowRewarded(const std::string& placement) = 0;

  virtual void LoadBanner(const BannerRequest& request) = 0;
  /// May come before the banner has loaded.
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  Signal<> Started;
  Callbacks Interstitial;
  Callbacks Rewarded;
  Callbacks Banner;
  Signal<const ServiceImpression&> ImpressionReady;
};

/// The service that watches the quality of the ads that are shown.
class AdQualityService {
 public:
  virtual ~AdQualityService() = default;

  /// The service logs only its errors.
  virtual void Start(const std::string& appKey, const std::string& userId) = 0;
  virtual void SetConsent(bool given) = 0;
};

}  // namespace zestivo::sdk
