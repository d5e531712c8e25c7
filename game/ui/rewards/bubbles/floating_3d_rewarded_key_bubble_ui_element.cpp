/*
 * Runs the key bubble from reset to pop: a reset shows the key, accepts taps again and sets the
 * bubble gliding, and a pop, by tap or by the game, stops it and tells the listeners.
 */
#include "game/ui/rewards/bubbles/floating_3d_rewarded_key_bubble_ui_element.h"

#include "game/ui/rewards/rewarded_ad.h"

namespace zestivo {

using KeyBubble = Floating3DRewardedKeyBubbleUIElement;

KeyBubble::Floating3DRewardedKeyBubbleUIElement(Settings settings)
    : Floating3DItemOverlayUIElement(std::move(settings.floating)),
      _parts(std::move(settings.parts)),
      _keyObject(settings.keyObject) {}

void KeyBubble::ResetBubble() {
  StartFloating();
  _keyObject->SetActive(true);
  _blocked = false;
  _isInGamePopped = false;
  // `StartFloating` has activated the bubble by now, but a closed overlay above it can still keep
  // the animator from being live.
  if (_parts.animator->IsLive()) _parts.animator->SetTrigger("Reset");
  _parts.SetTappable(true);
}

void KeyBubble::OnTappedOnTheItem() {
  if (!std::exchange(_blocked, true)) Pop(true);
}

void KeyBubble::Pop(bool isInGamePop) {
  _isInGamePopped = isInGamePop;
  SendLevelEvent("GD_KeyBalloon_Pop", "Level", {{"DuringLevel", isInGamePop ? 1 : 0}});
  StopFloating();
  _parts.Pop();
  // Raised last, so that listeners find `IsInGamePopped` already set.
  Popped.Raise(*this);
}

}  // namespace zestivo
