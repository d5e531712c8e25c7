#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/minigames/shared/cut_plane_slicer.h"

namespace zestivo {

/// The slicer of a blade that cuts peppers in the air. Both halves fall, and the upper one can be cut again.
class PepperNinjaSliceHandler final : public CutPlaneSlicer {
 public:
  using Hulls = std::vector<Ref<Node>>;

  struct Settings {
    Ref<Node> cutPlane;
    zestivo::LayerMask layers = kAllLayers;
    Ref<Node> hullParent;
    /// The blender's list, which collects every half that exists.
    std::shared_ptr<Hulls> hulls = std::make_shared<Hulls>();
    /// Tells the level's own peppers, which a cut only deactivates, from halves, which it destroys.
    std::function<bool(const Node&)> isPepper = [](const Node&) { return false; };
  };

  explicit PepperNinjaSliceHandler(Settings settings);

  /// `tag` is that of the object that the blade touched. True when any collider was near the plane.
  bool Slice(std::string tag);
  /// Prepares the lower half.
  void AddHullComponents(Node& hull);
  /// Prepares the upper half.
  void AddCollider(Node& hull, const std::string& tag);

 private:
  Ref<Node> _hullParent;
  std::shared_ptr<Hulls> _hulls;
  std::function<bool(const Node&)> _isPepper;
};

}  // namespace zestivo
