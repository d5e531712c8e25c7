#pragma once

#include "engine/core/math.h"

namespace zestivo {

/// The curve y = a x² + b x + c through three points.
struct Parabola2D {
  Parabola2D() = default;
  /// Points that share an x are nudged apart.
  Parabola2D(Vec2 first, Vec2 middle, Vec2 last);

  float At(float x) const { return a * x * x + b * x + c; }

  float a = 0;
  float b = 0;
  float c = 0;
  Vec2 E{0};         ///< The vertex. Not a number for a straight line.
  float Length = 0;  ///< From the first point straight to the last.
};

}  // namespace zestivo
