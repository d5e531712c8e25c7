#pragma once

#include "sdk/services/ads/banner_flow.h"
#include "sdk/services/ads/interstitial_flow.h"
#include "sdk/services/ads/rewarded_flow.h"

namespace zestivo::sdk {

/// The kit's only door to the ads-mediation service: starts it, and answers the facade's ad calls with the three flows.
/// It is created once tracking authorization is settled, and placeholders answer until the service has started.
class QuorvelMediation final : public Component {
 public:
  // Load hooks
  static void EarlyBinder();
  static void Init();

 private:
  void OnCreate() override;
  void OnLateUpdate() override { _banner.UpdateBackdrop(GetNode(), _hasFocus); }
  void OnFocusChanged(bool focused) override { _hasFocus = focused; }
  void OnPauseChanged(bool paused) override;

  void OnSdkInitialized();
  void BindOperations();

  static inline double _loadedAt = 0;

  InterstitialFlow _interstitial;
  RewardedFlow _rewarded;
  BannerFlow _banner;
  bool _hasFocus = true;
};

}  // namespace zestivo::sdk
