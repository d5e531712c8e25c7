/*
 * Builds Bullet geometry from extents, points or triangles, after forcing sizes and scales into a
 * workable range. `OutermostPoints` thins a mesh to points that `Shape::Hull` can take, while a
 * `TriangleTree` holds the triangles themselves and can serve shapes of different scales. Beside
 * the geometry, a shape records its offset and thickness.
 */
#include "engine/physics/detail/shape.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace zestivo::physics {
namespace {

constexpr float kMinExtent = 0.001f;
constexpr float kMaxExtent = 1e5f;
/// Corners are rounded by this much, which keeps shallow contacts cheap and exact.
constexpr float kSkin = 0.02f;

// -3 becomes 3, 0 becomes 0.001 and infinity becomes 100000. NaN needs its own case, since
// clamping would let it through.
float Sane(float extent) {
  return std::isnan(extent) ? kMinExtent : std::clamp(std::abs(extent), kMinExtent, kMaxExtent);
}
Vec3 Sane(Vec3 extents) { return {Sane(extents.x), Sane(extents.y), Sane(extents.z)}; }
/// Keeps a mirroring.
Vec3 SaneScale(Vec3 scale) { return glm::mix(Sane(scale), -Sane(scale), glm::lessThan(scale, kZero)); }
float Smallest(Vec3 v) { return std::min({v.x, v.y, v.z}); }

/// Towards the faces, edges and corners of a cube, and between them; one of each opposite pair.
std::vector<Vec3> HullDirections() {
  // These 4, and the 7 below in three cyclic turns each, make 25 directions. Taken both ways they
  // yield at most 50 points.
  std::vector<Vec3> directions{{1, 1, 1}, {1, 1, -1}, {1, -1, 1}, {-1, 1, 1}};
  for (const Vec3& d :
       {Vec3(1, 0, 0), Vec3(1, 1, 0), Vec3(1, -1, 0), Vec3(5, 2, 0), Vec3(5, -2, 0), Vec3(2, 5, 0), Vec3(2, -5, 0)}) {
    directions.insert(directions.end(), {d, {d.y, d.z, d.x}, {d.z, d.x, d.y}});
  }
  return directions;
}

}  // namespace

class TriangleTree {
 public:
  explicit TriangleTree(const MeshData& mesh) {
    const auto corner = [&](size_t i) { return ToBullet(mesh.vertices[mesh.indices[i]].position); };
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
      _triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    _shape = std::make_unique<btBvhTriangleMeshShape>(&_triangles, true);
  }

  btBvhTriangleMeshShape* Get() const { return _shape.get(); }

 private:
  // The shape refers to these triangles, so they are declared first and destroyed last.
  btTriangleMesh _triangles;
  std::unique_ptr<btBvhTriangleMeshShape> _shape;
};

std::shared_ptr<TriangleTree> MakeTriangleTree(const MeshData& mesh) { return std::make_shared<TriangleTree>(mesh); }

std::vector<Vec3> OutermostPoints(const MeshData& mesh) {
  std::vector<Vec3> points;
  if (mesh.vertices.empty()) return points;
  // Directions are stretched with the mesh, so that a long one keeps its outline as well as a round one.
  const Vec3 size = Sane(mesh.ComputeBounds().Size());
  for (const Vec3& direction : HullDirections()) {
    // For a mesh of size (10, 1, 1), the direction (1, 1, 1) becomes (0.1, 1, 1), so that length
    // does not outweigh the other axes. `Sane` above keeps a flat mesh from dividing by 0.
    const Vec3 stretched = direction / size;
    const auto [least, most] = std::ranges::minmax_element(
        mesh.vertices, {}, [&](const Vertex& v) { return glm::dot(v.position, stretched); });
    for (const Vec3& point : {least->position, most->position}) {
      if (IsSane(point) && std::ranges::count(points, point) == 0) points.push_back(point);
    }
  }
  return points;
}

Shape Shape::Box(Vec3 halfExtents) {
  Shape shape;
  shape._thickness = Smallest(Sane(halfExtents));
  shape._geometry.reset(new btBoxShape(ToBullet(Sane(halfExtents))));
  shape._geometry->setMargin(std::min(kSkin, shape._thickness / 4));
  return shape;
}

Shape Shape::Sphere(float radius) {
  Shape shape;
  shape._thickness = Sane(radius);
  shape._geometry.reset(new btSphereShape(shape._thickness));
  return shape;
}

Shape Shape::Capsule(float radius, float height, int axis) {
  radius = Sane(radius);
  // `height` runs from tip to tip: 2 with a radius of 0.5 leaves a shaft of 1, and 1 leaves none,
  // which makes a sphere.
  const float shaft = Sane(height) - 2 * radius;
  if (shaft < kMinExtent) return Sphere(radius);
  Shape shape;
  shape._thickness = radius;
  if (axis == 0) shape._geometry.reset(new btCapsuleShapeX(radius, shaft));
  if (axis == 1) shape._geometry.reset(new btCapsuleShape(radius, shaft));
  if (axis == 2) shape._geometry.reset(new btCapsuleShapeZ(radius, shaft));
  return shape;
}

Shape Shape::Hull(const std::vector<Vec3>& points, Vec3 scale) {
  if (points.empty()) return Sphere(0);
  scale = SaneScale(scale);
  Bounds bounds;
  Shape shape;
  for (const Vec3& point : points) {
    bounds.Include(point * scale);
    // Ends as the mean of the scaled points, which becomes the hull's origin.
    shape._offset += point * scale / static_cast<float>(points.size());
  }
  const Vec3 half = Sane(bounds.Size() / 2.0f);
  shape._thickness = Smallest(half);

  // The points move in by the skin that is added around them.
  const float skin = std::min(kSkin, shape._thickness / 4);
  auto* hull = new btConvexHullShape();
  shape._geometry.reset(hull);
  hull->setMargin(skin);
  for (const Vec3& point : points) {
    // With a half size of 1 and a skin of 0.02, a point 1 from the centre moves to 0.98, and the
    // margin brings the surface back to 1. The skin is at most a quarter of the smallest half
    // size, so the factor stays at 0.75 or more.
    const Vec3 shrunk = bounds.Center() + (point * scale - bounds.Center()) * (1.0f - skin / half);
    hull->addPoint(ToBullet(shrunk - shape._offset), false);
  }
  hull->recalcLocalAabb();
  return shape;
}

Shape Shape::Triangles(std::shared_ptr<TriangleTree> tree, Vec3 scale) {
  Shape shape;
  shape._geometry.reset(new btScaledBvhTriangleMeshShape(tree->Get(), ToBullet(SaneScale(scale))));
  // The scaled shape only points to the tree's, so the tree is kept alive here.
  shape._tree = std::move(tree);
  return shape;
}

Bounds Shape::BoundsAt(const Pose& pose) const {
  btVector3 min, max;
  _geometry->getAabb(ToBullet(pose), min, max);
  return {FromBullet(min), FromBullet(max)};
}

}  // namespace zestivo::physics
