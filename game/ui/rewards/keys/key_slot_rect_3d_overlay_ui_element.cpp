/*
 * Moves a key to its slot with a tween, and signals the start and the landing.
 */
#include "game/ui/rewards/keys/key_slot_rect_3d_overlay_ui_element.h"

namespace zestivo {

void KeySlotRect3DOverlayUIElement::PlaceKey(Node& keyObject, Tween::Callback onComplete) {
  // Finishes an earlier flight, callbacks included, before its tween is replaced.
  LandKey();
  const Vec3 slot = GetNode().Position();
  // The square root of the distance: 4 units take 2 s, 9 take 3 s.
  const float seconds = std::sqrt(glm::distance(keyObject.Position(), slot));
  _moveTween = Tween::Move(keyObject, slot, seconds)
                   .Eased(Ease::InBack)
                   .Unscaled()
                   .OnComplete(std::move(onComplete))
                   .OnComplete([this] {
                     ActivateKey();
                     KeyLanded.Raise();
                   });
  FlightStarted.Raise(seconds);
}

}  // namespace zestivo
