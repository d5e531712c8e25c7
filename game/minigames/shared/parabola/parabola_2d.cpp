/*
 * Fits a parabola exactly through three points by comparing the slopes between them.
 */
#include "game/minigames/shared/parabola/parabola_2d.h"

namespace zestivo {

Parabola2D::Parabola2D(Vec2 first, Vec2 middle, Vec2 last) {
  // The product is 0 when two points share an x, which would make a slope divide by 0.
  if ((first.x - middle.x) * (first.x - last.x) * (last.x - middle.x) == 0) {
    first.x += 0.00001f;
    middle.x += 0.00002f;
    last.x += 0.00003f;
  }
  const auto slope = [](Vec2 from, Vec2 to) { return (to.y - from.y) / (to.x - from.x); };
  // For (0,0), (1,1), (2,0) the slopes are 1 and -1, so a = -1, b = 2, c = 0 and the vertex is
  // (1,1).
  a = (slope(middle, last) - slope(first, middle)) / (last.x - first.x);
  b = slope(first, middle) - a * (first.x + middle.x);
  c = first.y - (a * first.x + b) * first.x;

  const float vertexX = -b / (2 * a);
  E = {vertexX, At(vertexX)};
  Length = glm::distance(first, last);
}

}  // namespace zestivo
