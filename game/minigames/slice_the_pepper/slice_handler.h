#pragma once

#include "engine/input/touches.h"
#include "game/minigames/shared/cut_plane_slicer.h"
#include "game/minigames/slice_the_pepper/vegetable.h"

namespace zestivo::slice_the_pepper {

/// The knife's slicer: the lower half is kicked towards the eater, and the upper half rides on.
class SliceHandler final : public CutPlaneSlicer {
 public:
  struct Settings {
    Ref<Node> cutPlane;  ///< Its up axis points along +z, away from the eater.
    zestivo::LayerMask layers = kAllLayers;
    Key keyCode = Key::None;
  };

  explicit SliceHandler(const Settings& settings)
      : CutPlaneSlicer(settings.cutPlane, settings.layers), KeyCode(settings.keyCode) {}

  void Slice();
  /// Prepares the lower half.
  static void AddHullComponents(Node& hull);
  /// Prepares the upper half of that vegetable.
  static void AddCollider(Node& hull, const Vegetable& whole);
  /// Lets a half pass through what the level lists.
  static void HandleIgnoredColliders(Collider& collider);

  Key KeyCode;  ///< Slices without the knife.

 private:
  void OnUpdate() override;
};

}  // namespace zestivo::slice_the_pepper
