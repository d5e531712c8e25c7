#pragma once

#include <vector>

#include "game/art/shapes/shape.h"

namespace zestivo::art {

/// An ellipsoid, drawn out into a sausage when it has a `reach`.
struct Blob {
  Vec3 center;
  Vec3 radii{0.5f};
  Vec3 reach = kZero;  ///< From the centre to the middle of the other end.
};

/// Roughly the distance from `point` to the blobs melted together; negative inside.
float DistanceToUnion(const std::vector<Blob>& blobs, float melt, Vec3 point);

/// Melts blobs into one closed shape, with fillets about `melt` wide: hands, hair, clouds, drumsticks.
/// It takes a few milliseconds, and loses what is thinner than a twelfth of the whole.
Shape SmoothUnion(const std::vector<Blob>& blobs, float melt, int triangles = 600);

}  // namespace zestivo::art
