/*
 * Loads, shows and hides the banner through the mediation service, reports what the service
 * answers, and draws a strip behind the banner. The enabled and shown flags are static, so the
 * static calls work before a BannerFlow exists; an instance is needed for the callbacks, the retry
 * and the strip. The flags also filter repeated calls, so the service hears of a change once.
 * UpdateBackdrop reads them each time it is called and makes the strip follow.
 */
#include "sdk/services/ads/banner_flow.h"

#include <utility>

#include "engine/ui/ui.h"
#include "sdk/backends/ad_layers.h"
#include "sdk/backends/backends.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/utilities/screen_size_utils.h"
#include "sdk/services/ads/ad_reporter.h"

namespace zestivo::sdk {
namespace {

using enum SDKConfigKeys;
using events::kBanner;

constexpr AdReporter kReporter(QuorvelAdType::BANNER, "AD_BANNER_");
constexpr float kStripHeight = ScreenSizeUtils::DPToPixels(MediationService::kBannerHeightDp);
constexpr Color kMissingColor{1, 0, 1, 1};

MediationService& Service() { return *Backends::Get().mediation; }

Node& AddBackdrop(Node& parent) {
  Node& canvas = AddCanvas(parent, "BannerBackdrop", kBannerBackdropOrder);
  // Rounded up, so the strip is never lower than the banner: 131.25 would give 132.
  // GetBannerHeight still reports the unrounded value.
  AddImage(canvas, "Strip", {.anchor = Anchor::kBottomStrip, .size = {0, std::ceil(kStripHeight)}, .pivot = {0.5f, 0}},
           {.tint = SDKConfig::GetConfigSafe(COLOR_BANNER_BACKGROUND_COLOR, kMissingColor)});
  return canvas;
}

}  // namespace

// The flag starts as true, so this does nothing until DisableBanner has run. The first load comes
// from QuorvelMediation::OnSdkInitialized.
void BannerFlow::EnableBanner() {
  if (!std::exchange(_isBannerEnabled, true)) LoadAndShowBanner();
}

void BannerFlow::DisableBanner() {
  if (!std::exchange(_isBannerEnabled, false)) return;
  HideBanner();
  Service().DestroyBanner();
}

void BannerFlow::LoadBanner() {
  // A retry scheduled before DisableBanner can still fire, and it ends here.
  if (!_isBannerEnabled) return;
  // Sent ahead of the service call, so the request is on the bus before any result of it.
  kReporter.Send(kBanner.loadRequested, kReporter.Info());
  Service().LoadBanner({.adaptive = true, .position = MediationService::BannerPosition::Bottom});
  kReporter.SendStep("LOAD_REQUESTED");
}

void BannerFlow::LoadAndShowBanner() {
  LoadBanner();
  if (SDKConfig::GetConfigSafe(BOOL_SHOW_BANNER_AUTOMATICALLY, true)) ShowBanner();
}

void BannerFlow::ShowBanner() {
  // This does not look at the enabled flag, so callers that must respect it check first.
  if (!std::exchange(_bannerShown, true)) Service().DisplayBanner();
}

void BannerFlow::HideBanner() {
  if (std::exchange(_bannerShown, false)) Service().HideBanner();
}

BannerFlow::BannerFlow() {
  MediationService::Callbacks& service = Service().Banner;
  service.Clicked.Connect(this, &BannerFlow::OnBannerAdClickedEvent);
  service.Ready.Connect(this, &BannerFlow::OnBannerAdRevenuePaidEvent);
  service.Ready.Connect(this, &BannerFlow::OnBannerAdLoadedEvent);
  service.LoadFailed.Connect(this, &BannerFlow::OnBannerAdLoadFailedEvent);
}

void BannerFlow::UpdateBackdrop(Node& parent, bool hasFocus) {
  const bool isVisible = hasFocus && _isBannerEnabled && _bannerShown;
  if (isVisible) {
    // Built once and kept; later changes only switch it on or off.
    if (!_backdrop) _backdrop = AddBackdrop(parent);
    _bannerNoScaledHeight = kStripHeight;
    // Worked out again on each visible call, so it follows a change of render scale: a strip of
    // 150 at scale 0.8 gives 120. Hiding the banner leaves the last heights in place.
    _bannerHeight = kStripHeight * Screen::RenderScale();
  }
  if (_backdrop) _backdrop->SetActive(isVisible);
}

void BannerFlow::OnBannerAdClickedEvent(const ServiceAdInfo& ad, const ServicePlacement&) {
  kReporter.Report(kBanner.clicked, kReporter.Info(ad), "CLICKED");
}

void BannerFlow::OnBannerAdRevenuePaidEvent(const ServiceAdInfo& ad) {
  // An ad that carries no revenue sends neither the start nor the revenue event.
  if (!ad.revenue) return;
  kReporter.Send(kBanner.start, kReporter.Info(ad));
  kReporter.Report(kBanner.revenuePaid, kReporter.Info(ad), "REVENUE_PAID_EVENT");
}

void BannerFlow::OnBannerAdLoadedEvent(const ServiceAdInfo& ad) {
  kReporter.Report(kBanner.loaded, kReporter.Info(ad), "LOADED");
}

void BannerFlow::OnBannerAdLoadFailedEvent(const ServiceAdError& error) {
  // No successful load resets this, so with gaps of 5, 10 and 20 the failures wait 5, 10, 20 and
  // then 20 each time.
  _retry.Schedule();
  kReporter.SendFailure(kBanner.loadFailed, error);
  QuorvelSDK::SendSDKEvent(kBanner.loadFailed);
  kReporter.SendErrorEvent("REQ_ERROR", error);
}

}  // namespace zestivo::sdk
