/*
 * Builds a rounded box from six bent grids, one for each face, which meet halfway round the edges.
 * Each point is a corner of a smaller inner box, pushed out along its normal by the rounding.
 */
#include "game/art/shapes/grid.h"
#include "game/art/shapes/solids.h"

namespace zestivo::art {
namespace {

struct Face {
  Vec3 out;
  Vec3 u;
  Vec3 v;
};

constexpr Face kFaces[] = {{kBack, kRight, kUp}, {kForward, kLeft, kUp},  {kRight, kForward, kUp},
                           {kLeft, kBack, kUp},  {kUp, kRight, kForward}, {kDown, kRight, kBack}};

}  // namespace

Shape Box(Vec3 size, float round, int steps) {
  // Keeps the inner box from turning inside out when the rounding is more than half of a side.
  round = std::min({round, size.x / 2, size.y / 2, size.z / 2});
  const Vec3 core = size * 0.5f - round;
  // Each face owns half of the quarter circle at each of its edges.
  const auto side = [&](int line) { return line <= steps ? -1.0f : 1.0f; };
  const auto lean = [&](int line) {
    // With 2 steps the six lines lean by -45, -22.5, 0, 0, 22.5 and 45 degrees, and the two at 0
    // bound the flat middle. steps must be at least 1.
    return std::tan(kPi / 4 * static_cast<float>(line <= steps ? line - steps : line - steps - 1) / steps);
  };
  Shape box;
  for (const Face& face : kFaces) {
    box += Shape(Grid(2 * steps + 1, 2 * steps + 1, [&](int column, int row) {
      const Vec3 normal = glm::normalize(face.out + face.u * lean(column) + face.v * lean(row));
      const Vec3 position = (face.out + face.u * side(column) + face.v * side(row)) * core + normal * round;
      const Vec2 uv(glm::dot(position / size, face.u), glm::dot(position / size, face.v));
      return Vertex{.position = position, .normal = normal, .uv = uv + 0.5f, .gloss = kGlossy};
    }));
  }
  return box;
}

}  // namespace zestivo::art
