#pragma once

#include "engine/animation/animator.h"
#include "engine/core/value.h"

namespace zestivo::sdk {

/// While enabled, shows an interstitial when the screen is left untouched: an idle wait, a countdown, then a request
/// that ignores the gap. Any touch stops it, and lifting the last finger starts it again. Waits are in game time.
class NoTouchInterstitialController final : public Component {
 public:
  static constexpr std::string_view AD_INT_SHOWN = "AD_INT_SHOWN_NT";
  static constexpr const char* ANIMATION_PLAY_STR = "CountDownParent_Enter";
  static constexpr const char* ANIMATION_TOUCH_EXIT_STR = "CountDownParent_TouchExit";

  struct Settings {
    float animationStartTime = 5;
    float animationDuration = 3.35f;
    Ref<Animator> animation;  ///< Optional. It has the two states named above.
  };

  explicit NoTouchInterstitialController(Settings settings) : _settings(settings) {}

  void Enable();
  void Disable();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void StartFlow();
  void StopFlow();
  Routine Idle();
  Routine CountDown();
  void RequestAd();
  void PlayAd(const Value& adInfo);
  void OnShowStarting();
  void OnIntDisplayed(const Value& adInfo);
  void ForgetShow(const Value& data);
  void OnStartedInteracting() { StopFlow(); }
  void OnStoppedInteracting() { StartFlow(); }

  Settings _settings;
  RoutineId _flow = RoutineId::None;
  bool _canShow = false;
  bool _interacting = false;
  bool _waitingForAd = false;
};

/// A controller with its countdown, on a new child of `parent`.
NoTouchInterstitialController& AddNoTouchInterstitial(Node& parent);

}  // namespace zestivo::sdk
