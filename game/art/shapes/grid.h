#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh_data.h"

// What the generators share.
namespace zestivo::art {

/// Joins (columns + 1) x (rows + 1) vertices with triangles, leaving out those that have no area.
MeshData Grid(int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt);

/// The points of a curve that replaces `corner`, from the side of `before` to the side of `after`.
std::vector<Vec2> CornerCurve(Vec2 before, Vec2 corner, Vec2 after, float round, int steps);

/// The point on the unit circle at step `index` of `count`. The last step is exactly the first, which closes seams.
inline Vec2 AroundCircle(int index, int count) {
  const float angle = kTau * static_cast<float>(index % count) / static_cast<float>(count);
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace zestivo::art
