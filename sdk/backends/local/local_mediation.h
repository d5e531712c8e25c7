/*
 * Declares the local ad back end and an ad quality service that does nothing. Each ad format has a
 * slot tied to its callbacks in MediationService, which lets one Load serve all three formats and
 * one Show serve the two full-screen ones. Loads and shows return before their outcome is known;
 * it arrives through the signals in a later frame.
 */
#pragma once

#include "sdk/backends/house_ads/house_banner.h"
#include "sdk/backends/local/id_source.h"
#include "sdk/backends/local/local_settings.h"
#include "sdk/backends/local/replies.h"
#include "sdk/backends/mediation_service.h"

namespace zestivo::sdk {

/// Shows the house ads. They target nobody, and it loads only what it is asked to, so most options mean nothing to it.
class LocalMediation final : public MediationService {
 public:
  explicit LocalMediation(const LocalSettings& settings);

  void SetUserId(const std::string&) override {}
  void SetConsent(bool) override {}
  void SetMetaData(std::string_view, std::string_view) override {}
  // Read when a card opens, so a change counts from the next ad on.
  void SetPausesGameDuringAds(bool pauses) override { _pausesGame = pauses; }
  void SetManualRewardedLoading(bool) override {}
  void Start(const std::string& appKey, const std::vector<std::string>& formats) override;
  void OnApplicationPause(bool) override {}

  void LoadInterstitial() override { Load(_interstitial); }
  // Tells only that an ad is loaded; a show can still be refused, for instance while another ad is
  // up.
  bool IsInterstitialReady() const override { return _interstitial.loaded.has_value(); }
  void ShowInterstitial(const std::string& placement) override { Show(_interstitial, placement); }

  void LoadRewarded() override { Load(_rewarded); }
  bool IsRewardedAvailable() const override { return _rewarded.loaded.has_value(); }
  void ShowRewarded(const std::string& placement) override { Show(_rewarded, placement); }

  void LoadBanner(const BannerRequest& request) override;
  void DisplayBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;

 private:
  // The state of one ad format. Replies and card handlers keep references into it, so a slot must
  // stay at its address.
  struct Slot {
    const char* adUnit;
    LocalSettings::AdFormat settings;
    Callbacks& callbacks;
    // Filled by FinishLoad, emptied by Show or, for the banner, by DestroyBanner.
    std::optional<ServiceAdInfo> loaded;
    int request = 0;  ///< Only the newest load is answered.
  };

  void Load(Slot& slot);
  void FinishLoad(Slot& slot);
  void Show(Slot& slot, const std::string& placement);
  std::optional<ServiceAdError> WhyNotShow(const Slot& slot) const;
  void Open(Slot& slot, const ServiceAdInfo& ad, const std::string& placement);
  void ReportImpression(const ServiceAdInfo& ad, const std::string& placement);
  void RefreshBanner();

  LocalSettings _settings;
  Slot _interstitial;
  Slot _rewarded;
  Slot _banner;
  bool _isStarted = false;
  bool _pausesGame = false;
  // True from an accepted show until the close or a failed opening. The banner neither reads nor
  // sets it.
  bool _isShowing = false;
  // What the caller asked for, which may differ from what is on screen while no banner is loaded.
  bool _isBannerDisplayed = false;
  BannerPosition _bannerPosition = BannerPosition::Bottom;
  Ref<HouseBanner> _bannerView;
  // Picks the product of the next card, counted across interstitial and rewarded ads together.
  int _showCount = 0;
  // Starts from zero with each instance and grows with every impression, banners included.
  double _lifetimeRevenue = 0;
  IdSource _ids{"auctions"};
  // Declared last and so destroyed first: the waiting replies go before the slots they refer to.
  Replies _replies;
};

/// House ads need no watching.
class LocalAdQuality final : public AdQualityService {
 public:
  void Start(const std::string&, const std::string&) override {}
  void SetConsent(bool) override {}
};

}  // namespace zestivo::sdk
