/*
 * Switches the kit's controller on when a level session starts and off when it completes.
 * Initialize only waits: the remote config must complete first, then the consent-requiring action
 * leads to RCCallback, which reads the remote key once and connects nothing when it is off.
 */
#include "game/framework/levels/no_touch_interstitial_manager.h"

#include "game/framework/levels/level_manager.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo {

using sdk::QuorvelSDK;

bool NoTouchInterstitialManager::IsSwitchedOn() { return QuorvelSDK::RC_GetBool("NoTouchInterstitialEnabled", false); }

void NoTouchInterstitialManager::Initialize() {
  const auto awaitConsent = [this] {
    QuorvelSDK::DoConsentRequiringAction(sdk::Callback(this, &NoTouchInterstitialManager::RCCallback));
  };
  QuorvelSDK::DoIfOrWhenOccured(sdk::events::kRemoteConfigCompleted, {this, awaitConsent});
}

void NoTouchInterstitialManager::RCCallback() {
  if (!IsSwitchedOn()) return;
  LevelManager::LevelSessionStarted.Connect(this, [this] { _controller.enable(); });
  LevelManager::LevelSessionCompleted.Connect(this, [this] { _controller.disable(); });
}

}  // namespace zestivo
