#pragma once

#include <vector>

#include "engine/render/draw_vertex.h"
#include "engine/ui/image.h"

namespace zestivo {

/// Cuts the pieces of an image down to the part of its rectangle that is filled.
class FillCutter {
 public:
  using Polygon = std::vector<DrawVertex>;

  FillCutter(const Rect& rect, Fill direction, float amount) : _rect(rect), _direction(direction), _amount(amount) {}

  /// What is left of a piece, as convex polygons.
  std::vector<Polygon> Cut(const Quad& piece) const;

 private:
  std::vector<Polygon> CutSector(const Polygon& whole) const;

  Rect _rect;
  Fill _direction;
  float _amount;
};

}  // namespace zestivo
