#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/polygon_clipping.h"

namespace zestivo::hot_balls {

/// Terrain lengths are kept as whole hundred-thousandths of a unit, so that cuts are exact.
constexpr double kIntScale = 100000;

namespace VectorEx {
inline int64_t float2int64(float value) { return static_cast<int64_t>(static_cast<double>(value) * kIntScale); }
inline IntPoint ToVector2i(Vec2 point) { return {float2int64(point.x), float2int64(point.y)}; }
inline Vec2 ToVector2f(IntPoint point) {
  return {static_cast<float>(static_cast<double>(point.x) / kIntScale),
          static_cast<float>(static_cast<double>(point.y) / kIntScale)};
}
inline Vec3 ToVector3f(IntPoint point) { return Vec3(ToVector2f(point), 0); }

/// A line in normal form: a·x + b·y + c is the signed distance of (x, y), `angle` the direction in degrees.
struct Line {
  double a = 0, b = 0, c = 0, angle = 0;

  static Line Through(double x1, double y1, double x2, double y2);
  static Line Through(IntPoint p1, IntPoint p2) {
    return Through(static_cast<double>(p1.x), static_cast<double>(p1.y), static_cast<double>(p2.x),
                   static_cast<double>(p2.y));
  }
  static Line Through(Vec2 p1, Vec2 p2) { return Through(p1.x, p1.y, p2.x, p2.y); }
  double GetDistance(double x, double y) const { return std::abs(a * x + b * y + c); }
};
}  // namespace VectorEx

/// An exposed outline of a block, in terrain units: a wall and an edge collider follow it.
using Polyline = std::vector<Vec2>;

/// Thins the outline of the block being rebuilt, keeping every point on or near the block's bounds so that neighbours
/// still meet, and finds the parts of the outline that are not on those bounds.
struct BlockSimplification {
  /// In scaled units.
  static inline int64_t epsilon = 0;
  static inline IntPoint currentLowerPoint;
  static inline IntPoint currentUpperPoint;

  /// Nothing for fewer than two points. Appends the exposed polylines of the result to `outEdges`.
  static IntPolygon Execute(const IntPolygon& inPolygon, std::vector<Polyline>& outEdges);
  static void RamerDouglasPeucker(const IntPolygon& inPolygon, std::vector<int>& mask, int a, int b, int& removeCount);
  /// 1 on the lower x bound, 2 on the upper, 4 on the lower y bound, 8 on the upper.
  static int GetMask(IntPoint p);
  static bool PointNotLieOnEdges(IntPoint p);
};

/// Triangles that fill the region of outlines (counter-clockwise) and holes (clockwise) under the non-zero rule.
/// Each hole is bridged into the outline around it, and the result is cut into ears until none is left.
struct Triangulation {
  std::vector<IntPoint> vertices;
  /// Three to a triangle, counter-clockwise as x goes right and y up.
  std::vector<uint32_t> triangles;
};
Triangulation TriangulateWithHoles(const std::vector<IntPolygon>& polygons);

/// Twice the area covered by the triangles.
double CoveredDoubleArea(const Triangulation& triangulation);

}  // namespace zestivo::hot_balls
