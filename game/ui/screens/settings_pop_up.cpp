/*
 * Keeps the vibration button's look and the slider in step with the saved setting. A click changes
 * nothing by itself: it raises a signal and then reads the setting back, so the listener must have
 * saved the change before Raise returns.
 */
#include "game/ui/screens/settings_pop_up.h"

#include "game/framework/progress/game_data_manager.h"

namespace zestivo {

void SettingsPopUp::Initialize() {
  ShowSavedSetting();
  _view.closeButton->Clicked.Connect(this, &SettingsPopUp::OnCloseButtonClicked);
  _view.vibrationButton->Clicked.Connect(this, &SettingsPopUp::OnVibrationClicked);
}

void SettingsPopUp::ShowSavedSetting() {
  const bool enabled = GameDataManager::IsVibrateEnabled();
  _view.vibrateOn->SetActive(enabled);
  _view.vibrateOff->SetActive(!enabled);
  _view.vibrationImage->Tint = enabled ? _view.onColor : _view.offColor;
  _view.vibrationSlider->SetValue(enabled ? 1 : 0);
}

void SettingsPopUp::OnVibrationClicked() {
  OnVibrationButtonClicked.Raise();
  ShowSavedSetting();
}

}  // namespace zestivo
