#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/framework/hosting/micro_game_manager.h"
#include "game/framework/hosting/mini_game_manager.h"
#include "game/framework/utilities/anim_event_trigger_detector.h"

namespace zestivo::offers {

struct OfferView {
  MicroGameTraits traits;
  Ref<Animator> animator;  ///< Takes "Start", "Open" and "Close"; the last two end with the event "Finish".
  Ref<AnimEventTriggerDetector> animEventTrigger;
  Ref<Button> rewardedButton;
  Ref<Button> noThanksButton;
  Ref<Image> changeableShowRewardedObjectImage;
};

/// What the offers share: two buttons that are reported to analytics, and a close that waits for its animation.
class ItemOffer : public MicroGameManager {
 public:
  void HandleMicroGameClosing(bool rewardedWatched) override;

 protected:
  /// `eventWord` stands for the offer in the names of its analytics events.
  ItemOffer(const OfferView& view, std::string eventWord)
      : MicroGameManager(view.traits), _view(view), _eventWord(std::move(eventWord)) {}

  virtual void ShowItemOf(const MiniGameManager& game) = 0;
  void ShowPictureOf(const RewardedItem& item);

 private:
  void OnJustBeforeMicroGameActivated() override;
  void OnJustAfterMicroGameActivated() override { _view.animator->SetTrigger("Start"); }
  void OnJustBeforeMicroGameDeActivated() override;
  void HandleRewardedButtonEvent() override;
  void HandleNoThanksButtonEvent() override;
  void SetButtonsActive() override { SetButtonsEnabled(true); }
  void SetButtonsDeactive() override { SetButtonsEnabled(false); }

  void SetButtonsEnabled(bool enabled);
  void OnAnimEventOccured(const std::string& key);

  OfferView _view;
  std::string _eventWord;
};

}  // namespace zestivo::offers
