#pragma once

#include "engine/animation/animator.h"
#include "engine/core/value.h"
#include "engine/ui/button.h"

namespace zestivo {

class AnimEventTriggerDetector;

/// Shown in place of the progress once the bar is full: the item is the player's for a rewarded ad.
class ItemAcquiredPopupUI final : public Component {
 public:
  struct Settings {
    Ref<Animator> animator;  ///< Has the trigger "Close".
    Ref<Button> getRewardButton;
    Ref<Button> noThanksButton;
    Ref<AnimEventTriggerDetector> animEventTriggerDetector;  ///< Raises "OnEnableFinished" and "ClosingFinished".
  };

  static constexpr std::string_view kPlacement = "GetRewardedItem";

  explicit ItemAcquiredPopupUI(Settings settings) : _view(settings) {}

  void Initialize(int currentRewardedObjectIndex);
  void Dispose();

  /// The ad was watched to its end.
  Signal<> GetRewardButtonClicked;
  Signal<> NoThanksButtonClicked;
  Signal<> PopupClosed;

 private:
  void OnAnimEventOccured(const std::string& name);
  void OnNoThanksClicked();
  void OnGetRewardButtonClicked();
  void OnRewardedAdWatched(const Value& result);
  void SetButtonsEnabled(bool getReward, bool noThanks);

  Settings _view;
  /// Results count only after this view has asked for an ad, and only once.
  bool _isWaitingForAd = false;
};

}  // namespace zestivo
