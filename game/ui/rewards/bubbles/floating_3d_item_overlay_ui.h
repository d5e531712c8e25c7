/*
 * Ties a floating item to the opening and closing of its overlay. Before opening, the item is
 * stopped, hidden and put back at the origin; after opening it is shown and sets off; after
 * closing it is stopped and hidden again. The subclasses fix which bubble the overlay holds.
 */
#pragma once

#include "game/ui/framework/base_ui.h"
#include "game/ui/rewards/bubbles/floating_3d_rewarded_key_bubble_ui_element.h"
#include "game/ui/rewards/bubbles/floating_3d_rewarded_money_bubble_ui_element.h"

namespace zestivo {

/// Shows one floating item, which starts afresh from the overlay's origin at every opening.
class Floating3DItemOverlayUI : public OverlayUI {
 public:
  // Sends a gliding item to a fresh target, since the old one may lie outside a play area that has
  // changed.
  virtual void OnUpdated() { Floating3DItemOverlayUiElement->UpdateFloating(); }

  const Ref<Floating3DItemOverlayUIElement> Floating3DItemOverlayUiElement;

 protected:
  Floating3DItemOverlayUI(OverlayTypes type, Floating3DItemOverlayUIElement& element)
      : OverlayUI(type), Floating3DItemOverlayUiElement(element) {}

 private:
  void OnBeforeOpen(const Value&) override;
  void OnAfterOpen(const Value&) override { Floating3DItemOverlayUiElement->StartFloating(); }
  void OnAfterClose() override { Floating3DItemOverlayUiElement->Disable(); }
};

class Floating3DRewardedMoneyBubbleOverlayUI final : public Floating3DItemOverlayUI {
 public:
  Floating3DRewardedMoneyBubbleOverlayUI(OverlayTypes type, Floating3DRewardedMoneyBubbleUIElement& bubble)
      : Floating3DItemOverlayUI(type, bubble) {}
};

class Floating3DRewardedKeyBubbleOverlayUI final : public Floating3DItemOverlayUI {
 public:
  explicit Floating3DRewardedKeyBubbleOverlayUI(Floating3DRewardedKeyBubbleUIElement& bubble)
      : Floating3DItemOverlayUI(OverlayTypes::Floating3DRewardedKeyOverlayUI, bubble), _bubble(bubble) {}

  void ResetBubble() { _bubble->ResetBubble(); }
  /// False when the player has popped it already.
  bool PopIfNotPopped();

 private:
  // The bubble that the base class holds too, here with its own type, so that it can be reset and
  // popped.
  Ref<Floating3DRewardedKeyBubbleUIElement> _bubble;
};

}  // namespace zestivo
