#pragma once

#include <optional>

#include "engine/render/mesh_renderer.h"
#include "engine/render/slicing/mesh_slicer.h"
#include "engine/scene/node.h"

namespace zestivo {

/// The result of cutting the mesh that a node shows. The node itself is left as it is.
class SlicedObject {
 public:
  /// Nothing when the node shows no mesh of its own, or the plane, which is in the world, does not pass through it.
  static std::optional<SlicedObject> Cut(const Node& object, const Plane& plane, const Material& crossSection);

  /// A new child of `parent`, placed in the world as the object was, that shows the half in the object's materials.
  /// The upper one is on the side that the plane's normal points to.
  Node& AddUpperHull(Node& parent) const { return AddHull(parent, "Upper hull", _halves.upper); }
  Node& AddLowerHull(Node& parent) const { return AddHull(parent, "Lower hull", _halves.lower); }

 private:
  SlicedObject(const MeshRenderer& renderer, MeshHalves halves, const Material& crossSection);

  Node& AddHull(Node& parent, std::string name, MeshPtr mesh) const;

  MeshHalves _halves;
  std::vector<Material> _materials;
  bool _castsShadow;
  bool _receivesShadow;
  Vec3 _position;
  Quat _rotation;
  Vec3 _scale;
};

}  // namespace zestivo
