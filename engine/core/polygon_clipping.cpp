/*
 * Cuts one set of whole-number polygons out of another through the Clipper library, and measures
 * signed areas. Difference copies both inputs into the library's paths, runs the operation and
 * copies the result back, so callers handle only the engine's own types. DoubleArea works on one
 * outline without the library.
 */
#include "engine/core/polygon_clipping.h"

#include <clipper.hpp>

namespace zestivo {
namespace {

ClipperLib::Paths ToLibrary(std::span<const IntPolygon> polygons) {
  ClipperLib::Paths paths;
  paths.reserve(polygons.size());
  for (const IntPolygon& polygon : polygons) {
    ClipperLib::Path& path = paths.emplace_back();
    path.reserve(polygon.size());
    for (const IntPoint& point : polygon) path.emplace_back(point.x, point.y);
  }
  return paths;
}

}  // namespace

std::vector<IntPolygon> Difference(std::span<const IntPolygon> subject, std::span<const IntPolygon> cut) {
  ClipperLib::Clipper clipper;
  clipper.AddPaths(ToLibrary(subject), ClipperLib::ptSubject, true);
  clipper.AddPaths(ToLibrary(cut), ClipperLib::ptClip, true);
  ClipperLib::Paths left;
  // Non-zero filling keeps overlaps solid: a square listed twice in the same direction winds to 2
  // and stays filled, where even-odd would make it a hole.
  clipper.Execute(ClipperLib::ctDifference, left, ClipperLib::pftNonZero, ClipperLib::pftNonZero);

  std::vector<IntPolygon> polygons;
  polygons.reserve(left.size());
  for (const ClipperLib::Path& path : left) {
    IntPolygon& polygon = polygons.emplace_back();
    polygon.reserve(path.size());
    for (const ClipperLib::IntPoint& point : path) polygon.push_back({point.X, point.Y});
  }
  return polygons;
}

double DoubleArea(std::span<const IntPoint> polygon) {
  if (polygon.empty()) return 0;
  // Measured from the first point, so that far-off outlines keep their precision.
  const IntPoint origin = polygon.front();
  double sum = 0;
  // Sums a fan of triangles around the first point; fewer than three points give 0. The square
  // (0,0), (2,0), (2,2), (0,2) adds 4 and 4, so 8 for an area of 4.
  for (size_t i = 1; i + 1 < polygon.size(); ++i) {
    const double ax = static_cast<double>(polygon[i].x - origin.x), ay = static_cast<double>(polygon[i].y - origin.y);
    const double bx = static_cast<double>(polygon[i + 1].x - origin.x);
    const double by = static_cast<double>(polygon[i + 1].y - origin.y);
    sum += ax * by - bx * ay;
  }
  return sum;
}

}  // namespace zestivo
