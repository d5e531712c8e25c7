#pragma once

#include "game/ui/rewards/bubbles/bubble_parts.h"
#include "game/ui/rewards/bubbles/floating_3d_item_overlay_ui_element.h"

namespace zestivo {

/// Holds the level's key. Once popped it stays so until it is reset; the keys manager takes the key out of it.
class Floating3DRewardedKeyBubbleUIElement final : public Floating3DItemOverlayUIElement {
 public:
  struct Settings {
    Floating floating;
    BubbleParts parts;
    Ref<Node> keyObject;
  };

  explicit Floating3DRewardedKeyBubbleUIElement(Settings settings);

  void ResetBubble();
  void Pop(bool isInGamePop);

  /// Whether the player's own tap popped it.
  bool IsInGamePopped() const { return _isInGamePopped; }
  Node& KeyObject() const { return *_keyObject; }

  static inline Signal<Floating3DRewardedKeyBubbleUIElement&> Popped;

 private:
  void OnEnable() override { ResetBubble(); }
  void OnTappedOnTheItem() override;
  void OnHitToBorder() override { _parts.animator->SetTrigger("Hit"); }

  BubbleParts _parts;
  Ref<Node> _keyObject;
  bool _isInGamePopped = false;
  bool _blocked = false;
};

}  // namespace zestivo
