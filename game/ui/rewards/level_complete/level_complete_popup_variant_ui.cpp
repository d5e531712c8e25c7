/*
 * Plays one showing of the progress bar and passes its buttons on to the owner as signals. A fill
 * runs as a tween on unscaled time and holds back the closing animation through "ReadyToClose"
 * until it is done. The buttons go off when pressed, and the owner decides through
 * OnAfterDoubleButtonClicked which of them come back.
 */
#include "game/ui/rewards/level_complete/level_complete_popup_variant_ui.h"

#include "game/framework/utilities/anim_event_trigger_detector.h"
#include "game/ui/rewards/rewarded_ad.h"

namespace zestivo {

void LevelCompletePopupVariantUI::Initialize(int) {
  _view.doubleRewardButton->Clicked.Connect(this, &LevelCompletePopupVariantUI::OnDoubleButtonClicked);
  _view.noThanksButton->Clicked.Connect(this, &LevelCompletePopupVariantUI::OnNoThanksClicked);
  _view.animEventTriggerDetector->AnimEventOccured.Connect(this, &LevelCompletePopupVariantUI::OnAnimEventOccured);
  // x2 can be pressed from the start, while "No Thanks" waits for "OnEnableFinished".
  OnAfterDoubleButtonClicked(false, true);
  SetReadyToClose(true);
}

void LevelCompletePopupVariantUI::StartFillingProcess(float from, float to, int requiredAmount,
                                                      std::function<void()> onFinish, bool closeAfterwards,
                                                      std::function<void()> onUpdate, float time) {
  // Must come before the flag is cleared: the completion of the old fill sets "ReadyToClose" to
  // true, which would let the view close during the new one.
  _fillTween.Cancel(true);
  SetReadyToClose(false);
  const auto update = [this, requiredAmount, onUpdate = std::move(onUpdate)](float value) {
    ShowProgress(value, requiredAmount);
    if (onUpdate) onUpdate();
  };
  const auto finish = [this, onFinish = std::move(onFinish), closeAfterwards] {
    if (onFinish) onFinish();
    if (closeAfterwards) _view.animator->SetTrigger("Close");
    SetReadyToClose(true);
  };
  _fillTween = Tween::Value(*this, from, to, time, update).Unscaled().OnComplete(finish);
}

void LevelCompletePopupVariantUI::ShowProgress(float amount, int requiredAmount) {
  // The required amount must not be 0. The text drops fractions, so 1 of 3 steps shows 33%, and it
  // stops at 100%, while the bar gets the share uncapped.
  const float share = amount / static_cast<float>(requiredAmount);
  _view.percentageText->SetText(std::to_string(static_cast<int>(std::min(share * 100, 100.0f))) + "%");
  if (_view.fillBar) _view.fillBar->SetFillAmount(share);
}

void LevelCompletePopupVariantUI::PauseAnimation() { _view.animator->SetFloat("Speed", 0); }

void LevelCompletePopupVariantUI::ClosePopup() {
  _view.animator->SetFloat("Speed", 1);
  _view.animator->SetTrigger("Close");
}

void LevelCompletePopupVariantUI::OnAfterDoubleButtonClicked(bool nothanks, bool doublebutton) {
  _view.noThanksButton->SetEnabled(nothanks);
  _view.doubleRewardButton->SetEnabled(doublebutton);
}

void LevelCompletePopupVariantUI::OnAnimEventOccured(const std::string& name) {
  if (name == "OnEnableFinished") _view.noThanksButton->SetEnabled(true);
  if (name == "ClosingFinished") OnDisableFinish.Raise();
}

void LevelCompletePopupVariantUI::OnNoThanksClicked() {
  SendLevelEvent("UI_Button_x2_NoThanks", "LevelIndex");
  OnAfterDoubleButtonClicked(false, false);
  _view.animator->SetTrigger("Close");
  NoThanksButtonClicked.Raise();
}

void LevelCompletePopupVariantUI::OnDoubleButtonClicked() {
  // The buttons go off before the signal, because the owner may turn them on again while handling
  // it. The signal is raised even when no ad is ready, so that the owner can do so.
  OnAfterDoubleButtonClicked(false, false);
  CheckRewardedAdReady();
  DoubleButtonClicked.Raise();
}

}  // namespace zestivo
