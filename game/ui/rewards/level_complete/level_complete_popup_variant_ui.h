#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/utilities/tween_wrapper.h"

namespace zestivo {

class AnimEventTriggerDetector;

/// One showing of the progress toward the next item: a bar that fills step by step, the x2 button and "No Thanks".
/// It sits on its template's root, which fills the popup.
class LevelCompletePopupVariantUI final : public Component {
 public:
  struct Settings {
    /// Has the bool "ReadyToClose", the float "Speed" and the trigger "Close"; it closes only when ready.
    Ref<Animator> animator;
    Ref<Button> doubleRewardButton;
    Ref<Button> noThanksButton;
    Ref<Label> percentageText;
    Ref<Image> fillBar;                                      ///< Optional.
    Ref<AnimEventTriggerDetector> animEventTriggerDetector;  ///< Raises "OnEnableFinished" and "ClosingFinished".
  };

  explicit LevelCompletePopupVariantUI(Settings settings) : _view(settings) {}

  void Initialize(int currentRewardedObjectIndex);
  /// Fills from `from` to `to` steps of `requiredAmount` in `time` seconds. A fill that is still running is cut short,
  /// and its completion runs first.
  void StartFillingProcess(float from, float to, int requiredAmount, std::function<void()> onFinish,
                           bool closeAfterwards, std::function<void()> onUpdate, float time);
  /// Shows that many steps of `requiredAmount` at once.
  void ShowProgress(float amount, int requiredAmount);
  void PauseAnimation();
  void ClosePopup();
  void OnAfterDoubleButtonClicked(bool nothanks, bool doublebutton);

  Signal<> DoubleButtonClicked;
  Signal<> NoThanksButtonClicked;
  Signal<> OnDisableFinish;

 private:
  void SetReadyToClose(bool ready) { _view.animator->SetBool("ReadyToClose", ready); }
  void OnAnimEventOccured(const std::string& name);
  void OnNoThanksClicked();
  void OnDoubleButtonClicked();

  Settings _view;
  TweenWrapper _fillTween;
};

}  // namespace zestivo
