#pragma once

#include "engine/core/value.h"
#include "game/ui/feedback_type.h"
#include "game/ui/framework/ui_types.h"
#include "game/ui/rewards/bubbles/bubble_parts.h"
#include "game/ui/rewards/bubbles/floating_3d_item_overlay_ui_element.h"

namespace zestivo {

class AnimEventTriggerDetector;

/// Pays for a rewarded ad, then pops and closes its overlay.
class Floating3DRewardedMoneyBubbleUIElement final : public Floating3DItemOverlayUIElement {
 public:
  static constexpr int kAmount = 500;

  struct Settings {
    Floating floating;
    BubbleParts parts;
    Ref<AnimEventTriggerDetector> animEventTriggerDetector;  ///< Reports the end of the pop.
    /// The overlay that holds it, which also says what money it pays.
    OverlayTypes moneyBubbleType = OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI;
  };

  explicit Floating3DRewardedMoneyBubbleUIElement(Settings settings);

  /// The bubble's ad was watched: the money, whether it is secondary, and the feedback.
  static inline Signal<int, bool, FeedbackType> RewardedWatched;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnTappedOnTheItem() override;
  void OnHitToBorder() override { _parts.animator->SetTrigger("Hit"); }

  void OnRewardedAdWatched(const Value& result);
  bool IsSecondary() const { return _moneyBubbleType == OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI; }
  std::string PlacementName() const;

  BubbleParts _parts;
  Ref<AnimEventTriggerDetector> _animEventTriggerDetector;
  OverlayTypes _moneyBubbleType;
  bool _blocked = false;
};

}  // namespace zestivo
