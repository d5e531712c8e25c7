#pragma once

#include "engine/scene/node.h"
#include "sdk/backends/ad_records.h"
#include "sdk/services/ads/load_retry.h"

namespace zestivo::sdk {

/// One banner at the bottom of the screen, and the plain strip behind it.
class BannerFlow : public Object {
 public:
  static bool IsEnabled() { return _isBannerEnabled; }
  static void EnableBanner();
  static void DisableBanner();
  static void LoadBanner();
  /// Loads, and shows unless the settings say otherwise.
  static void LoadAndShowBanner();
  static void ShowBanner();
  static void HideBanner();
  /// The strip's height in screen units, or scaled to the resolution of the 3D scene. -1 until it has been shown.
  static float GetBannerHeight(bool scaled) { return scaled ? _bannerHeight : _bannerNoScaledHeight; }

  BannerFlow();

  /// Once a frame. The strip is built under `parent` when it is first needed.
  void UpdateBackdrop(Node& parent, bool hasFocus);

 private:
  void OnBannerAdClickedEvent(const ServiceAdInfo& ad, const ServicePlacement& placement);
  void OnBannerAdRevenuePaidEvent(const ServiceAdInfo& ad);
  void OnBannerAdLoadedEvent(const ServiceAdInfo& ad);
  void OnBannerAdLoadFailedEvent(const ServiceAdError& error);

  static inline bool _isBannerEnabled = true;
  static inline bool _bannerShown = false;
  static inline float _bannerHeight = -1;
  static inline float _bannerNoScaledHeight = -1;

  /// Unlike the other formats', its delay never shrinks again.
  LoadRetry _retry{&LoadBanner};
  Ref<Node> _backdrop;
};

}  // namespace zestivo::sdk
