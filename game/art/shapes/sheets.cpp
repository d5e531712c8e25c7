/*
 * Builds sheets from a function over u and v; Smoothed supplies the normals, also across edges
 * where the sheet meets itself.
 */
#include "game/art/shapes/grid.h"
#include "game/art/shapes/solids.h"

namespace zestivo::art {

Shape Patch(int columns, int rows, const std::function<Vec3(float u, float v)>& pointAt) {
  const auto vertexAt = [&](int column, int row) {
    const Vec2 uv(1.0f * column / columns, 1.0f * row / rows);
    return Vertex{.position = pointAt(uv.x, uv.y), .uv = uv, .gloss = kGlossy};
  };
  return Shape(Grid(columns, rows, vertexAt)).Smoothed();
}

// A size of (2, 1) spans x from -1 to 1 and y from -0.5 to 0.5.
Shape Sheet(Vec2 size) {
  return Patch(1, 1, [&](float u, float v) { return Vec3((Vec2(u, v) - 0.5f) * size, 0); });
}

}  // namespace zestivo::art
