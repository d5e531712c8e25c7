/*
 * Puts the floating item back at its overlay's origin before an opening, and pops the key bubble
 * unless the player already has.
 */
#include "game/ui/rewards/bubbles/floating_3d_item_overlay_ui.h"

namespace zestivo {

void Floating3DItemOverlayUI::OnBeforeOpen(const Value&) {
  Floating3DItemOverlayUiElement->Disable();
  Floating3DItemOverlayUiElement->GetNode().SetLocalPosition(kZero);
}

bool Floating3DRewardedKeyBubbleOverlayUI::PopIfNotPopped() {
  if (_bubble->IsInGamePopped()) return false;
  _bubble->Pop(false);
  return true;
}

}  // namespace zestivo
