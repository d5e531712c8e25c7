#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

namespace zestivo {

/// The HUD's settings panel. It comes and goes through its animator's states "Enter" and "Exit".
class SettingsPopUp final : public Component {
 public:
  struct Settings {
    Ref<Animator> animator;
    Ref<Button> closeButton;
    Ref<Button> vibrationButton;
    Ref<Slider> vibrationSlider;
    Ref<Image> vibrationImage;
    Color onColor;
    Color offColor;
    Ref<Node> vibrateOn;
    Ref<Node> vibrateOff;
  };

  explicit SettingsPopUp(Settings settings) : _view(settings) {}

  void Initialize();
  void OpenSettingsPanel() { _view.animator->Play("Enter"); }
  void ShowSavedSetting();

  /// Its listener toggles the saved setting.
  Signal<> OnVibrationButtonClicked;

 private:
  void OnCloseButtonClicked() { _view.animator->Play("Exit"); }
  void OnVibrationClicked();

  Settings _view;
};

}  // namespace zestivo
