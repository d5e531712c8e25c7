#pragma once

#include <array>

#include "engine/core/geometry.h"

namespace zestivo {

std::array<Vec3, 8> CornersOf(const Bounds& box);
/// The box round `box` once the affine `matrix` has moved it.
Bounds Transformed(const Bounds& box, const Mat4& matrix);

/// The volume that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  /// Errs on the side of true near the edges.
  bool Touches(const Bounds& box) const;
  /// The bounds, in the space that the affine `space` leads to, of the part of `box` that lies inside.
  Bounds BoundsOfOverlap(const Bounds& box, const Mat4& space) const;

 private:
  /// True when `box` is on the inner side of every plane: wholly for a `reach` of -1, in part for 1.
  bool IsInside(const Bounds& box, float reach) const;

  std::array<Vec4, 6> _planes;  ///< Facing inwards.
  std::array<Vec3, 8> _corners;
};

}  // namespace zestivo
