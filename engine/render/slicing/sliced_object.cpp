/*
 * Turns the halves of a node's mesh into new nodes; the mesh is cut once, and the placement,
 * shadow flags and materials copied then serve the hulls added later.
 */
#include "engine/render/slicing/sliced_object.h"

#include "engine/scene/scene.h"

namespace zestivo {

std::optional<SlicedObject> SlicedObject::Cut(const Node& object, const Plane& plane, const Material& crossSection) {
  const auto* renderer = object.Find<MeshRenderer>();
  if (!renderer || !renderer->GetMesh()) return std::nullopt;
  // The transpose of the world matrix, not its inverse, keeps the normal square to the plane under
  // uneven scale: with scale (2, 1, 1), (1, 1, 0) becomes (2, 1, 0), which is not of unit length.
  const Plane local{object.ToLocal(plane.point), glm::transpose(glm::mat3(object.WorldMatrix())) * plane.normal};
  std::optional<MeshHalves> halves = SliceMesh(*renderer->GetMesh(), local);
  if (!halves) return std::nullopt;
  return SlicedObject(*renderer, std::move(*halves), crossSection);
}

SlicedObject::SlicedObject(const MeshRenderer& renderer, MeshHalves halves, const Material& crossSection)
    : _halves(std::move(halves)),
      _materials(renderer.Materials),
      _castsShadow(renderer.CastsShadow),
      _receivesShadow(renderer.ReceivesShadow),
      _position(renderer.GetNode().Position()),
      _rotation(renderer.GetNode().Rotation()),
      _scale(renderer.GetNode().WorldScale()) {
  // The cut face is the section after the mesh's own, so its material must have that index: 3
  // sections with materials [A] give [A, A, A, cut].
  _materials.resize(renderer.GetMesh()->Sections().size(), _materials.empty() ? Material{} : _materials.back());
  _materials.push_back(crossSection);
}

Node& SlicedObject::AddHull(Node& parent, std::string name, MeshPtr mesh) const {
  Node& hull = Scene::AddNode(std::move(name), {.position = _position, .scale = _scale});
  hull.SetRotation(_rotation);
  hull.SetParent(parent);
  auto& renderer =
      hull.Add<MeshRenderer>({.mesh = std::move(mesh), .castsShadow = _castsShadow, .receivesShadow = _receivesShadow});
  renderer.Materials = _materials;
  return hull;
}

}  // namespace zestivo
