#pragma once

#include "game/minigames/shared/parabola/parabola_2d.h"

namespace zestivo {

/// One arc through three points in space.
class Parabola3D {
 public:
  void Set(Vec3 first, Vec3 middle, Vec3 last);
  /// A length beyond `Length` continues the curve.
  Vec3 PositionAtLength(float length) const;

  Vec3 A = kZero;
  Vec3 B = kZero;
  Vec3 C = kZero;
  float Length = 0;  ///< |AB| + |BC|: for timing, not the true length of the curve.

 private:
  void FitLeaningArc();
  void FitUprightArc();

  Parabola2D _parabola2D;
  Vec3 _h = kZero;         ///< The direction in which the profile lifts the arc off the line AC.
  bool _tooClose = false;  ///< The points stand nearly on one vertical line.
};

}  // namespace zestivo
