#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/pose.h"
#include "engine/render/mesh_data.h"

class btCollisionShape;

namespace zestivo::physics {

/// A mesh's triangles, sorted for searching.
class TriangleTree;

/// Collision geometry at its final size. Copies share it. Sizes that are zero or not finite become tiny.
class Shape {
 public:
  static Shape Box(Vec3 halfExtents);
  static Shape Sphere(float radius);
  static Shape Capsule(float radius, float height, int axis);
  static Shape Hull(const std::vector<Vec3>& points, Vec3 scale);
  static Shape Triangles(std::shared_ptr<TriangleTree> tree, Vec3 scale);

  btCollisionShape* Get() const { return _geometry.get(); }
  /// Where the geometry's origin is, from its collider's centre.
  Vec3 Offset() const { return _offset; }
  /// The radius of a ball that about fits inside.
  float Thickness() const { return _thickness; }
  Bounds BoundsAt(const Pose& pose) const;

 private:
  std::shared_ptr<TriangleTree> _tree;
  std::shared_ptr<btCollisionShape> _geometry;
  Vec3 _offset = kZero;
  float _thickness = 0;
};

/// A shape somewhere in the world.
struct Volume {
  Shape shape;
  Pose pose;
  Bounds bounds;  ///< Empty when the pose is not finite, so that nothing finds it.

  Volume() = default;
  Volume(Shape placed, const Pose& where) : shape(std::move(placed)) { MoveTo(where); }

  void MoveTo(const Pose& where) {
    pose = where;
    bounds = IsSane(pose) ? shape.BoundsAt(pose) : Bounds{};
  }
};

/// The mesh must have a triangle.
std::shared_ptr<TriangleTree> MakeTriangleTree(const MeshData& mesh);

/// The vertices that lie farthest out in a few dozen directions.
std::vector<Vec3> OutermostPoints(const MeshData& mesh);

}  // namespace zestivo::physics
