/*
 * Fills the slots from the saved count and flies new keys in with one shared moving node. Both
 * PlaceKey versions only work out where the flight starts, in the world or from a point on the
 * screen, and pass it to Fly.
 */
#include "game/ui/rewards/keys/key_slots_rect_3d_overlay_ui.h"

#include "game/framework/progress/game_data_manager.h"
#include "game/ui/rewards/bubbles/floating_3d_item_overlay_uis_handler.h"

namespace zestivo {

void KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, const Node& keyObject, Tween::Callback onComplete) {
  Fly(slotIndex, keyObject.Position(), keyObject.Rotation(), std::move(onComplete));
}

void KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, Vec3 screenPosition, Quat rotation, Tween::Callback onComplete) {
  // The overlay's own depth replaces the caller's before the conversion.
  screenPosition.z = GetNode().Position().z;
  const Vec3 from = Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(screenPosition);
  Fly(slotIndex, from, rotation, std::move(onComplete));
}

void KeySlotsRect3DOverlayUI::Fly(int slotIndex, Vec3 from, Quat rotation, Tween::Callback onComplete) {
  // There is one moving key, and a landing hides it: an earlier flight has to end before this one shows it.
  for (const auto& slot : _view.keySlots) slot->LandKey();

  KeySlotRect3DOverlayUIElement& slot = *_view.keySlots.at(slotIndex);
  Node& key = *_view.movingKey;
  key.SetPosition(from);
  key.SetRotation(rotation);
  key.SetActive(true);
  // The key is hidden before the caller's callback runs, so the callback may start another flight.
  slot.PlaceKey(key, [&key, onComplete = std::move(onComplete)] {
    key.SetActive(false);
    if (onComplete) onComplete();
  });
}

void KeySlotsRect3DOverlayUI::OnBeforeOpen(const Value& parameters) {
  Rect3DOverlayUI::OnBeforeOpen(parameters);
  for (int i = 0; i < std::ssize(_view.keySlots); ++i) {
    // With 2 saved keys, slots 0 and 1 are filled and the others emptied. A count above the number
    // of slots fills them all.
    i < GameDataManager::KeyCount() ? _view.keySlots[i]->ActivateKey() : _view.keySlots[i]->DeActivateKey();
  }
}

}  // namespace zestivo
