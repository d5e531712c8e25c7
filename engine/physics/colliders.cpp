/*
 * Builds the physics shape for each kind of collider from its settings and the node's scale.
 */
#include "engine/physics/colliders.h"

#include "engine/physics/detail/shape.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

namespace zestivo {

using physics::Shape;

// Half extents: a size of 2 under a scale of 3 gives 3.
Shape BoxCollider::MakeShape(Vec3 scale) const { return Shape::Box(_size * scale / 2.0f); }

Shape SphereCollider::MakeShape(Vec3 scale) const {
  // Mirroring makes a scale negative; without this, (-3, 1, 2) would yield 2 rather than 3.
  scale = glm::abs(scale);
  return Shape::Sphere(_radius * std::max({scale.x, scale.y, scale.z}));
}

Shape CapsuleCollider::MakeShape(Vec3 scale) const {
  scale = glm::abs(scale);
  const int axis = static_cast<int>(_axis);
  // The radius follows the larger of the two scales across the axis. For Y, index 1, those are
  // indices 2 and 0.
  return Shape::Capsule(_radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]), _height * scale[axis], axis);
}

MeshCollider::MeshCollider(Settings settings)
    : Collider(kZero, settings.trigger, settings.surface), _mesh(std::move(settings.mesh)), _convex(settings.convex) {}

void MeshCollider::SetMesh(MeshPtr mesh) {
  _mesh = std::move(mesh);
  // Both caches derive from the old mesh and would otherwise outlive it.
  _hull.clear();
  _triangles.reset();
  MarkChanged();
}

Shape MeshCollider::MakeShape(Vec3 scale) const {
  const Mesh* mesh = SourceMesh();
  // With nothing to build from, a sphere of no radius stands in.
  if (!mesh || mesh->Data().TriangleCount() == 0) return Shape::Sphere(0);
  if (_convex || (Body() && !Body()->IsKinematic())) {
    // The points are cached unscaled and the scale is passed separately, so a new scale reuses
    // them.
    if (_hull.empty()) _hull = physics::OutermostPoints(mesh->Data());
    return Shape::Hull(_hull, scale);
  }
  if (!_triangles) _triangles = physics::MakeTriangleTree(mesh->Data());
  return Shape::Triangles(_triangles, scale);
}

const Mesh* MeshCollider::SourceMesh() const {
  if (_mesh) return _mesh.get();
  const auto* renderer = GetNode().Find<MeshRenderer>();
  return renderer ? renderer->GetMesh().get() : nullptr;
}

}  // namespace zestivo
