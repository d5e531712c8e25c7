#pragma once

#include <functional>
#include <optional>

#include "engine/scene/scene.h"

namespace zestivo::sdk {

class CountdownDial;

/// A full-screen ad, which takes all input. Any tap closes an interstitial. A rewarded ad grants its reward when its
/// countdown ends, and only its buttons and the back key close it.
class HouseAd final : public Component {
 public:
  static constexpr float kCountdownSeconds = 3;

  // The names of its buttons. `kClaimButton` appears when the countdown ends.
  static constexpr const char* kCloseButton = "CloseAd";
  static constexpr const char* kPlayOnButton = "PlayOn";
  static constexpr const char* kClaimButton = "ClaimReward";
  static constexpr const char* kProductButton = "AdProduct";

  struct Settings {
    int product = 0;
    bool isRewarded = false;
    bool suspendsGame = true;
    std::function<void()> onClicked;
    std::function<void()> onRewarded;
    /// Called once, after the ad has let the game go.
    std::function<void()> onClosed;
  };

  static void Show(Settings settings);
  /// The ad that is open, or null.
  static HouseAd* Showing() { return _showing.Get(); }

  explicit HouseAd(Settings settings) : _settings(std::move(settings)) {}

  bool IsRewarded() const { return _settings.isRewarded; }

 private:
  void Build();
  void AddRewardControls();
  void OnUpdate() override;
  void CountDown(float seconds);
  void Close();
  bool IsOpen() const { return Showing() == this; }

  static inline Ref<HouseAd> _showing;

  Settings _settings;
  std::optional<Suspension> _suspension;
  Ref<Node> _waitNotice;
  Ref<CountdownDial> _dial;
  Ref<Node> _mainButton;
  float _secondsLeft = kCountdownSeconds;
  float _mainButtonAge = 0;
};

}  // namespace zestivo::sdk
