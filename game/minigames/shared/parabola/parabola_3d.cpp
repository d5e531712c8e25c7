/*
 * Reduces an arc in space to a flat height profile over the line from `A` to `C`, plus a direction
 * in which that height is applied. `Set` picks one of two fits, and `PositionAtLength` must read
 * the profile on the same scale as that fit.
 */
#include "game/minigames/shared/parabola/parabola_3d.h"

namespace zestivo {
namespace {

bool AreStacked(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z) < 0.1f; }

}  // namespace

void Parabola3D::Set(Vec3 first, Vec3 middle, Vec3 last) {
  A = first;
  B = middle;
  C = last;
  _tooClose = AreStacked(A, B) && AreStacked(B, C);
  Length = glm::distance(A, B) + glm::distance(B, C);
  if (_tooClose) {
    FitUprightArc();
  } else {
    FitLeaningArc();
  }
}

void Parabola3D::FitLeaningArc() {
  const Vec3 along = Normalized(C - A);
  // The foot of the perpendicular from `B` onto AC. With A (0,0,0), B (2,3,0), C (4,0,0) it is
  // (2,0,0), and the profile runs through (0,0), (2,3), (4,0).
  const Vec3 foot = A + along * glm::dot(B - A, along);
  const float lift = glm::distance(B, foot);
  _parabola2D = {{0, 0}, {glm::distance(foot, A), lift}, {glm::distance(C, A), 0}};
  // Three points in a row have no vertex, and give a straight flight.
  _h = lift > 0 ? (B - foot) / lift * _parabola2D.E.y : kZero;
}

void Parabola3D::FitUprightArc() {
  const auto signTowards = [&](Vec3 point) { return A.y > point.y ? -1.0f : 1.0f; };
  // The horizontal distance is close to 0 here, so the profile runs over a made-up scale of 0 to
  // 2.
  _parabola2D = {
      {0, 0}, {1, signTowards(B) * glm::distance(B, (A + C) / 2.0f)}, {2, signTowards(C) * glm::distance(C, A)}};
  _h = kUp;
}

Vec3 Parabola3D::PositionAtLength(float length) const {
  // A share of the straight line AC, so equal steps in length are not equal steps along the curve.
  const float t = length / Length;
  const float height = _parabola2D.At(t * (_tooClose ? 2 : glm::distance(C, A)));
  const Vec3 position = Lerp(A, C, t) + Normalized(_h) * height;
  return _tooClose ? Vec3(A.x, position.y, A.z) : position;
}

}  // namespace zestivo
