/*
 * Tests boxes against the volume a camera sees and measures the part of a box inside it. The
 * constructor derives planes for the tests and corners in world space; `BoundsOfOverlap` clips the
 * box's faces by the planes, then adds the corners that the box contains.
 */
#include "engine/render/frustum.h"

#include <vector>

namespace zestivo {
namespace {

/// Indices into `CornersOf`, in order round each face.
constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};

Vec3 ReachOf(const Bounds& box, Vec3 direction) { return glm::abs(direction) * box.Size() / 2.0f; }

// Keeps the part of a convex polygon on the plane's positive side. An edge from 3 to -1 is cut at
// 3 / 4 of its length; the signs differ there, so the divisor is not 0. `inside` is emptied first,
// so it must not be `polygon` itself.
void Clip(const std::vector<Vec3>& polygon, Vec4 plane, std::vector<Vec3>& inside) {
  inside.clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec3 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    const float start = glm::dot(plane, Vec4(from, 1)), end = glm::dot(plane, Vec4(to, 1));
    if (start >= 0) inside.push_back(from);
    if ((start >= 0) != (end >= 0)) inside.push_back(Lerp(from, to, start / (start - end)));
  }
}

}  // namespace

// Bits 0, 1 and 2 of the index pick x, y and z, so corner 5 is max, min, max. `kFaces` relies on
// this order.
std::array<Vec3, 8> CornersOf(const Bounds& box) {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) corners[i] = glm::mix(box.min, box.max, glm::bvec3(i & 1, i & 2, i & 4));
  return corners;
}

Bounds Transformed(const Bounds& box, const Mat4& matrix) {
  const Vec3 center = matrix * Vec4(box.Center(), 1);
  const Vec3 half = box.Size() / 2.0f;
  Vec3 reach = kZero;
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

Frustum::Frustum(const Mat4& viewProjection) : _corners(CornersOf({-kOne, kOne})) {
  const Mat4 rows = glm::transpose(viewProjection);
  // Inside means -w <= x <= w in clip space, and likewise for y and z. Even planes are the lower
  // limits, w + x >= 0, and odd ones the upper, w - x >= 0.
  for (int i = 0; i < 6; ++i) _planes[i] = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];

  const Mat4 toWorld = glm::inverse(viewProjection);
  for (Vec3& corner : _corners) {
    const Vec4 world = toWorld * Vec4(corner, 1);
    corner = world / world.w;
  }
}

bool Frustum::Touches(const Bounds& box) const { return IsInside(box, 1); }

// With the centre 1 inside a plane and the box extending 2 towards it, a `reach` of 1 gives 3 and
// passes, while -1 gives -1 and fails.
bool Frustum::IsInside(const Bounds& box, float reach) const {
  const Vec4 center(box.Center(), 1);
  return std::ranges::all_of(
      _planes, [&](Vec4 plane) { return glm::dot(plane, center) + reach * glm::dot(ReachOf(box, plane), kOne) >= 0; });
}

Bounds Frustum::BoundsOfOverlap(const Bounds& box, const Mat4& space) const {
  if (IsInside(box, -1)) return Transformed(box, space);

  Bounds overlap;
  const std::array<Vec3, 8> corners = CornersOf(box);
  std::vector<Vec3> polygon, clipped;
  for (const auto& face : kFaces) {
    polygon = {corners[face[0]], corners[face[1]], corners[face[2]], corners[face[3]]};
    for (const Vec4& plane : _planes) {
      Clip(polygon, plane, clipped);
      polygon.swap(clipped);
    }
    for (const Vec3& point : polygon) overlap.Include(space * Vec4(point, 1));
  }
  // When the box surrounds the whole volume, clipping leaves nothing of its faces, and these
  // corners alone give the bounds.
  for (const Vec3& corner : _corners) {
    if (glm::clamp(corner, box.min, box.max) == corner) overlap.Include(space * Vec4(corner, 1));
  }
  return overlap;
}

}  // namespace zestivo
