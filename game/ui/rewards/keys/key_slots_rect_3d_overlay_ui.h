#pragma once

#include "game/ui/rewards/keys/key_slot_rect_3d_overlay_ui_element.h"

namespace zestivo {

/// Shows the saved keys, and flies a new one to its slot.
class KeySlotsRect3DOverlayUI final : public Rect3DOverlayUI {
 public:
  struct Settings {
    Ref<Node> movingKey;  ///< Hidden between flights.
    std::vector<Ref<KeySlotRect3DOverlayUIElement>> keySlots;
  };

  explicit KeySlotsRect3DOverlayUI(Settings settings)
      : Rect3DOverlayUI(OverlayTypes::KeySlotsRect3DOverlayUI), _view(std::move(settings)) {}

  // Both throw `std::out_of_range` for a slot that does not exist.
  void PlaceKey(int slotIndex, const Node& keyObject, Tween::Callback onComplete = {});
  void PlaceKey(int slotIndex, Vec3 screenPosition, Quat rotation, Tween::Callback onComplete = {});

 private:
  void OnBeforeOpen(const Value& parameters) override;

  void Fly(int slotIndex, Vec3 from, Quat rotation, Tween::Callback onComplete);

  Settings _view;
};

}  // namespace zestivo
