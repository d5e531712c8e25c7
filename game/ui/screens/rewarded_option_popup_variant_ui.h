#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"

namespace zestivo {

class AnimEventTriggerDetector;

/// One showing of the second chance: two buttons and a countdown. It sits on its template's root, which fills the
/// popup.
class RewardedOptionPopupVariantUI final : public Component {
 public:
  struct Settings {
    Ref<Animator> animator;                                  ///< Has the trigger "Close".
    Ref<AnimEventTriggerDetector> animEventTriggerDetector;  ///< Raises "OnEnableFinished" and "CountdownEnded".
    Ref<Button> retryButton;
    Ref<Button> noThanksButton;
  };

  explicit RewardedOptionPopupVariantUI(Settings settings) : _view(settings) {}

  Signal<> RetryButtonClicked;
  Signal<> NoThanksButtonClicked;

 private:
  void OnCreate() override;
  void OnEnable() override { _retryButtonClicked = false; }

  void OnAnimEventOccured(const std::string& tag);
  void OnRetryButtonClicked();
  void OnNoThanksClicked();
  void SetButtonsEnabled(bool enabled);

  Settings _view;
  bool _retryButtonClicked = false;
};

}  // namespace zestivo
