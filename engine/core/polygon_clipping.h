#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zestivo {

/// A point of an outline in whole numbers, so that cutting is exact.
struct IntPoint {
  int64_t x = 0;
  int64_t y = 0;

  bool operator==(const IntPoint&) const = default;
};

using IntPolygon = std::vector<IntPoint>;

/// What is left of the subject's polygons once the cut's are taken away, both filled by the non-zero rule: a point is
/// inside where the outlines around it do not cancel out. Outlines come out counter-clockwise as x goes right and y up,
/// and the holes in them clockwise. Coordinates up to about 4e18 either way.
std::vector<IntPolygon> Difference(std::span<const IntPolygon> subject, std::span<const IntPolygon> cut);

/// Twice the area, positive for a counter-clockwise outline.
double DoubleArea(std::span<const IntPoint> polygon);

}  // namespace zestivo
