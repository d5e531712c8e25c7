#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/render/slicing/sliced_object.h"

namespace zestivo {

/// The layer of the halves that a cut leaves.
inline constexpr int kHullLayer = 8;
/// The tag of the lower half, which is kicked away and never cut again.
inline constexpr const char* kKickedHullTag = "Finish";

/// One object that was cut in two. The whole is already inactive, and may be gone after this frame.
struct CutResult {
  Node& whole;
  Node& lower;
  Node& upper;
};

/// Cuts every object that lies across a plane into two real halves. An object is a node with a collider and a mesh.
class CutPlaneSlicer : public Component {
 public:
  /// Nothing when the object shows no mesh, or the plane misses it.
  std::optional<SlicedObject> SliceObject(const Node& object, const Material& material) const;

  Material CrossMaterial;        ///< For the cut faces.
  zestivo::LayerMask LayerMask;  ///< The layers that can be cut.
  Ref<Node> CutPlane;            ///< Its up axis is the plane's normal, and points to the upper half.

  Signal<const CutResult&> Sliced;

 protected:
  CutPlaneSlicer(Ref<Node> cutPlane, zestivo::LayerMask layers) : LayerMask(layers), CutPlane(cutPlane) {}

  /// Puts the halves under `parent` and hands each cut to `prepare`. True when any collider was near
  /// the plane, whether or not it could be cut.
  bool SliceAll(Node& parent, const std::function<void(const CutResult&)>& prepare);
};

}  // namespace zestivo
