#pragma once

#include <functional>
#include <limits>

#include "game/ui/framework/base_ui.h"

namespace zestivo {

class Animator;
class Button;

/// The overlay that asks for a rating: on every n-th attempt, until the player has rated or has seen it often enough.
class AndroidRateUs final : public OverlayUI {
 public:
  struct Settings {
    Ref<Animator> animator;  ///< On unscaled time, with the two states below and optionally the float "Direction".
    Ref<Button> noThanksButton;
    Ref<Button> rateButton;
    int maxShowCount = std::numeric_limits<int>::max();
  };

  static constexpr const char* kOpeningState = "Rate_Us_Opening";
  static constexpr const char* kEndingState = "Rate_Us_Ending";

  explicit AndroidRateUs(Settings settings) : OverlayUI(OverlayTypes::AndroidRateUsOverlayUI), _settings(settings) {}

  /// Counts one attempt, and opens the overlay if it is due.
  void Enable() {
    if (CountAttempt()) Open();
  }
  /// Counts one attempt, and says whether it is due.
  bool CountAttempt();
  /// Opens the overlay for an attempt that was due, and counts the showing.
  void Open();
  /// Plays the ending, then closes.
  void Disable();
  void OnRateUsClicked();
  void OnNoThanksClicked() { Disable(); }
  /// `onFinished` runs at once when the animator has no such state.
  void PlayAnimationNamed(const std::string& name, Animator& animator, std::function<void()> onFinished, float speed);

 private:
  void OnBeforeOpen(const Value& parameters) override;
  void OnAfterOpen(const Value& parameters) override;
  void OnBeforeClose() override;

  Settings _settings;
};

}  // namespace zestivo
