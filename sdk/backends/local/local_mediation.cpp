/*
 * Stands in for an ad service with house ads, answering loads and shows later through the reply
 * queue. A load fills a slot with an ad record; a show takes the record out and opens a card,
 * whose handlers pass clicks, the reward and the close to the slot's signals. Interstitial and
 * rewarded ads share one flag, so a single card is up at a time. The banner has no show step: its
 * view follows from whether an ad is loaded and whether the caller wants it displayed.
 */
#include "sdk/backends/local/local_mediation.h"

#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "sdk/backends/house_ads/ad_poster.h"
#include "sdk/backends/house_ads/house_ad.h"

namespace zestivo::sdk {
namespace {

// Reported for failures found here; a lost connection and a missing fill use the codes of
// ServiceAdError instead.
constexpr int kNotStarted = 1;
constexpr int kNotLoaded = 2;
constexpr int kAlreadyShowing = 3;
constexpr int kCannotShow = 4;

}  // namespace

LocalMediation::LocalMediation(const LocalSettings& settings)
    : _settings(settings),
      _interstitial{"interstitial", settings.ads.interstitial, Interstitial},
      _rewarded{"rewarded_video", settings.ads.rewarded, Rewarded},
      _banner{"banner", settings.ads.banner, Banner} {}

void LocalMediation::Start(const std::string&, const std::vector<std::string>&) {
  // The flag flips when the reply runs, not when it is asked for, so several calls still raise the
  // signal once.
  _replies.After(_settings.ads.startSeconds, [this] {
    if (!std::exchange(_isStarted, true)) Started.Raise();
  });
}

void LocalMediation::Load(Slot& slot) {
  // Each load takes the next number, and its reply compares that with the slot's current one. Two
  // loads in quick succession therefore give one answer, the second's.
  _replies.After(_settings.ads.loadSeconds, [this, &slot, request = ++slot.request] {
    if (request == slot.request) FinishLoad(slot);
  });
}

void LocalMediation::FinishLoad(Slot& slot) {
  // Checked when the delay is over, so a load asked before the service has started can still
  // succeed. With the default delays, a start and then a load in one frame fall due after 0.1 and
  // 0.3 seconds, and the load finds the service started. A failure leaves an ad loaded earlier in
  // its slot.
  if (!_isStarted) return slot.callbacks.LoadFailed.Raise({kNotStarted, "The service has not started"});
  if (_settings.offline) return slot.callbacks.LoadFailed.Raise({ServiceAdError::kNoConnection, "No connection"});
  if (slot.settings.noFill) return slot.callbacks.LoadFailed.Raise({ServiceAdError::kNoFill, "No ad to show"});

  // The lifetime figure already includes this ad, although the running sum grows only at the
  // impression: with 0.004 earned so far, a rewarded ad worth 0.009 carries 0.013.
  const ServiceAdInfo ad{.auctionId = _ids.NextUuid(),
                         .adUnit = slot.adUnit,
                         .country = _settings.country.localAnswer,
                         .adNetwork = "house",
                         .instanceName = "default",
                         .instanceId = "0",
                         .revenue = slot.settings.revenue,
                         .precision = "fixed",
                         .lifetimeRevenue = _lifetimeRevenue + slot.settings.revenue};
  slot.loaded = ad;
  // The banner never passes through Show and Open, so its impression is reported here.
  if (&slot == &_banner) {
    RefreshBanner();
    ReportImpression(ad, "Banner");
  } else {
    // The poster that opens next, whichever ad it is, while the game plays on.
    AdPoster::Prepare(ProductAt(_showCount));
  }
  // Raised last, so that a handler finds the slot filled and can show the ad at once.
  slot.callbacks.Ready.Raise(ad);
}

void LocalMediation::Show(Slot& slot, const std::string& placement) {
  // Has to come before the record is taken, since an emptied slot would always read as not loaded.
  const std::optional<ServiceAdError> error = WhyNotShow(slot);
  // A refused show uses up the ad as well, so the next attempt needs a new load. If nothing was
  // loaded, the failure carries a blank record.
  const ServiceAdInfo ad = std::exchange(slot.loaded, std::nullopt).value_or(ServiceAdInfo{});
  if (error) return _replies.NextFrame([&slot, error, ad] { slot.callbacks.ShowFailed.Raise(*error, ad); });
  // Set now and not in Open, so that a second show in the same frame is refused while the first
  // still waits for its turn.
  _isShowing = true;
  _replies.NextFrame([this, &slot, ad, placement] { Open(slot, ad, placement); });
}

// The order decides which reason is given: with one ad on screen and an empty slot, the answer is
// that nothing is loaded.
std::optional<ServiceAdError> LocalMediation::WhyNotShow(const Slot& slot) const {
  if (!slot.loaded) return ServiceAdError{kNotLoaded, "No ad is loaded"};
  if (_isShowing) return ServiceAdError{kAlreadyShowing, "Another ad is showing"};
  if (slot.settings.failShow) return ServiceAdError{kCannotShow, "The ad could not be shown"};
  return std::nullopt;
}

void LocalMediation::Open(Slot& slot, const ServiceAdInfo& ad, const std::string& placementName) {
  Callbacks& callbacks = slot.callbacks;
  const bool isRewarded = &slot == &_rewarded;
  const ServicePlacement placement{placementName, isRewarded ? "Reward" : "", isRewarded ? 1 : 0};
  // The count moves on even if the card fails to open. FinishLoad prepares the poster for the
  // count as it stands before this step. The handlers copy the ad and the placement, because both
  // are gone by the time the player clicks or closes.
  const HouseAd::Settings card{.product = _showCount++,
                               .isRewarded = isRewarded,
                               .suspendsGame = _pausesGame,
                               .onClicked = [=, &callbacks] { callbacks.Clicked.Raise(ad, placement); },
                               .onRewarded = [=, &callbacks] { callbacks.Rewarded.Raise(ad, placement); },
                               .onClosed =
                                   [this, ad, &callbacks] {
                                     // Cleared before the signal, so that a handler of Closed can
                                     // show the next ad right away.
                                     _isShowing = false;
                                     callbacks.Closed.Raise(ad);
                                   }};
  if (!Guarded("Opening an ad", [&] { HouseAd::Show(card); })) {
    // No card means no close to clear the flag, and every later show would be refused.
    _isShowing = false;
    return callbacks.ShowFailed.Raise({kCannotShow, "The ad could not be built"}, ad);
  }
  callbacks.Opened.Raise(ad);
  ReportImpression(ad, placementName);
  callbacks.ShowSucceeded.Raise(ad);
}

void LocalMediation::ReportImpression(const ServiceAdInfo& ad, const std::string& placement) {
  _lifetimeRevenue += ad.revenue.value_or(0);
  ImpressionReady.Raise({.ad = ad, .placement = placement, .allData = ToJson(ad.Fields())});
}

void LocalMediation::LoadBanner(const BannerRequest& request) {
  // Stored at once but read only when a view is built, so a banner already on screen stays where
  // it is.
  _bannerPosition = request.position;
  HouseBanner::Prepare();
  Load(_banner);
}

void LocalMediation::DisplayBanner() {
  // The wish is remembered, so a banner that loads later appears from FinishLoad.
  _isBannerDisplayed = true;
  RefreshBanner();
}

void LocalMediation::HideBanner() {
  _isBannerDisplayed = false;
  RefreshBanner();
}

void LocalMediation::DestroyBanner() {
  // Outdates a load that is still waiting, which would otherwise fill the slot again after the
  // destroy.
  ++_banner.request;
  _banner.loaded.reset();
  HideBanner();
}

// Brings the view in line with the two conditions and can be called at any time. A view that
// should stay is left untouched, so repeated calls do not build a second one.
void LocalMediation::RefreshBanner() {
  const bool isVisible = _banner.loaded && _isBannerDisplayed;
  if (!isVisible && _bannerView) std::exchange(_bannerView, nullptr)->GetNode().Destroy();
  if (!isVisible || _bannerView) return;
  _bannerView =
      HouseBanner::Show({.atTop = _bannerPosition == BannerPosition::Top,
                         .onClicked = [this, ad = *_banner.loaded] { Banner.Clicked.Raise(ad, {"Banner"}); }});
}

}  // namespace zestivo::sdk
