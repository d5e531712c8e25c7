#pragma once

#include "game/framework/utilities/tween_wrapper.h"
#include "game/ui/rewards/keys/rect_3d_overlay_ui.h"

namespace zestivo {

/// The place for one collected key.
class KeySlotRect3DOverlayUIElement final : public Rect3DOverlayUIElement {
 public:
  explicit KeySlotRect3DOverlayUIElement(Node& activeKey) : _activeKey(activeKey) {}

  /// Flies the object here on unscaled time, and then shows the slot filled.
  void PlaceKey(Node& keyObject, Tween::Callback onComplete);
  /// Completes a flight that is still under way.
  void LandKey() { _moveTween.Cancel(true); }

  void ActivateKey() { _activeKey->SetActive(true); }
  void DeActivateKey() { _activeKey->SetActive(false); }
  bool IsFilled() const { return _activeKey->IsActive(); }

  /// With the seconds that the flight takes.
  Signal<float> FlightStarted;
  Signal<> KeyLanded;

 private:
  Ref<Node> _activeKey;
  TweenWrapper _moveTween;
};

}  // namespace zestivo
