#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace zestivo {

struct Corner {
  glm::dvec2 at;
  uint32_t id = 0;  ///< For the caller.
};

/// A closed loop. A rim has a positive area, a hole a negative one.
using Polygon = std::vector<Corner>;

double SignedArea(const Polygon& polygon);
bool Contains(const Polygon& polygon, glm::dvec2 point);

/// One loop that runs around the rim and, by a slit to each, around the holes.
Polygon JoinHoles(Polygon rim, std::vector<Polygon> holes);

/// Indices of the corners, three for each triangle, turning as the polygon does. Every edge of the polygon is the edge
/// of one triangle, however degenerate the polygon is.
std::vector<uint32_t> Triangulate(const Polygon& polygon);

}  // namespace zestivo
