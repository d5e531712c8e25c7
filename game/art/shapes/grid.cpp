/*
 * Holds two helpers for the mesh generators: one joins a grid of vertices into triangles, the
 * other rounds a corner into a run of points.
 */
#include "game/art/shapes/grid.h"

namespace zestivo::art {

MeshData Grid(int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt) {
  MeshData mesh;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) mesh.vertices.push_back(vertexAt(column, row));
  }
  const auto apart = [&](uint32_t a, uint32_t b) {
    return glm::distance(mesh.vertices[a].position, mesh.vertices[b].position) > 1e-6f;
  };
  const auto addTriangle = [&](uint32_t a, uint32_t b, uint32_t c) {
    // A row may collapse to a single point, as at a ball's pole, so triangles with two corners in
    // one place are dropped. Their vertices stay, which keeps the indices below valid.
    if (apart(a, b) && apart(b, c) && apart(c, a)) mesh.AddTriangle(a, b, c);
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Vertices lie row by row: with 2 columns, row 0 and column 1 give low 1 and high 4.
      const uint32_t low = row * (columns + 1) + column;
      const uint32_t high = low + columns + 1;
      addTriangle(low, high, high + 1);
      addTriangle(low, high + 1, low + 1);
    }
  }
  return mesh;
}

std::vector<Vec2> CornerCurve(Vec2 before, Vec2 corner, Vec2 after, float round, int steps) {
  const auto towards = [&](Vec2 other) {
    // Capped at 0.49 of the edge, so curves at both its ends take at most 0.98 of it and never
    // cross.
    return corner + Normalized(other - corner) * std::min(round, glm::distance(other, corner) * 0.49f);
  };
  const Vec2 from = towards(before);
  const Vec2 to = towards(after);
  std::vector<Vec2> curve;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    curve.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
  }
  return curve;
}

}  // namespace zestivo::art
