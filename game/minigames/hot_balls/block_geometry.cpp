/*
 * Thins block outlines and cuts polygons with holes into triangles. Execute lets
 * RamerDouglasPeucker mark the points to drop, rebuilds the ring without them and collects the
 * stretches that are off the block's bounds. Those bounds and the tolerance are static and shared
 * with its helpers, so they must be set for a block before Execute runs on it.
 * TriangulateWithHoles does not use that state: the sign of the area tells outlines from holes,
 * Bridge joins holes to their outline, and ClipEars turns the joined ring into triangles.
 */
#include "game/minigames/hot_balls/block_geometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zestivo::hot_balls {

namespace VectorEx {
// (a, b) is the direction turned a quarter left and scaled to length 1, so the formula gives a
// true distance: (0, 2) to (10, 2) has a = 0, b = 1, c = -2, and (5, 7) is 5 away. For equal
// points only the difference in y counts, and the angle is 0.
Line Line::Through(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  Line line;
  if (length > 0) {
    line.a = -dy / length;
    line.b = dx / length;
  } else {
    line.b = 1;  // a point: any direction measures from it
  }
  line.c = -(line.a * x1 + line.b * y1);
  line.angle = std::atan2(dy, dx) * 180 / std::numbers::pi;
  return line;
}
}  // namespace VectorEx

// Simplification

int BlockSimplification::GetMask(IntPoint p) {
  int mask = 0;
  if (p.x == currentLowerPoint.x) mask |= 1;
  if (p.x == currentUpperPoint.x) mask |= 2;
  if (p.y == currentLowerPoint.y) mask |= 4;
  if (p.y == currentUpperPoint.y) mask |= 8;
  return mask;
}

// Strict on all four sides: with epsilon 10 and a lower bound of 0, a point at 10 still counts as
// on the edge, one at 11 does not.
bool BlockSimplification::PointNotLieOnEdges(IntPoint p) {
  return p.x - currentLowerPoint.x > epsilon && p.y - currentLowerPoint.y > epsilon &&
         currentUpperPoint.x - p.x > epsilon && currentUpperPoint.y - p.y > epsilon;
}

// Marks only points strictly between a and b, so a split point survives both calls. It also lies
// strictly between them, so both parts are shorter and the recursion ends.
void BlockSimplification::RamerDouglasPeucker(const IntPolygon& inPolygon, std::vector<int>& mask, int a, int b,
                                              int& removeCount) {
  if (b - a < 2) return;
  const VectorEx::Line line = VectorEx::Line::Through(inPolygon[a], inPolygon[b]);
  double farthest = -1;
  int index = a + 1;
  for (int i = a + 1; i < b; ++i) {
    const double distance = line.GetDistance(static_cast<double>(inPolygon[i].x), static_cast<double>(inPolygon[i].y));
    if (distance > farthest) {
      farthest = distance;
      index = i;
    }
  }
  if (farthest > static_cast<double>(epsilon)) {
    RamerDouglasPeucker(inPolygon, mask, a, index, removeCount);
    RamerDouglasPeucker(inPolygon, mask, index, b, removeCount);
    return;
  }
  for (int i = a + 1; i < b; ++i) {
    if (PointNotLieOnEdges(inPolygon[i])) {
      mask[i] = 1;
      ++removeCount;
    }
  }
}

IntPolygon BlockSimplification::Execute(const IntPolygon& inPolygon, std::vector<Polyline>& outEdges) {
  const int count = static_cast<int>(inPolygon.size());
  if (count < 2) return {};
  std::vector<int> mask(count, 0);
  int removeCount = 0;
  if (epsilon >= 1) RamerDouglasPeucker(inPolygon, mask, 0, count - 1, removeCount);

  IntPolygon kept;
  std::vector<int> bits;
  kept.reserve(count - removeCount);
  for (int i = 0; i < count; ++i) {
    if (mask[i] == 1) continue;
    kept.push_back(inPolygon[i]);
    bits.push_back(GetMask(inPolygon[i]));
  }

  // A segment whose two ends share a bound lies on it: a seam or the border beyond the terrain, which shows nothing.
  const int n = static_cast<int>(kept.size());
  Polyline current;
  // GetMask's bits decide: a lower corner has 1 | 4 = 5 and shares the lower y bound with a 4,
  // while 1 and 8 share nothing. A lone point is dropped, since it makes no segment.
  const auto breakAt = [&](int from, int to) {
    if ((bits[from] & bits[to]) == 0) return;
    if (current.size() >= 2) outEdges.push_back(std::move(current));
    current.clear();
  };
  for (int i = 0; i < n; ++i) {
    breakAt((i + n - 1) % n, i);
    current.push_back(VectorEx::ToVector2f(kept[i]));
  }
  // Closes the ring through the first point again. With four points and only the segment from 1 to
  // 2 on a bound, this gives two polylines, 0-1 and 2-3-0; with none on a bound, one, 0-1-2-3-0.
  breakAt(n - 1, 0);
  current.push_back(VectorEx::ToVector2f(kept[0]));
  if (current.size() >= 2) outEdges.push_back(std::move(current));
  return kept;
}

// Triangulation

namespace {

struct Point {
  double x, y;
  bool operator==(const Point&) const = default;
};

Point ToPoint(IntPoint p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

// Twice the signed area of the triangle, positive when a, b, c turn left: (0, 0), (1, 0), (0, 1)
// gives 1.
double Cross(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Counts the edges that a ray to the right crosses; an odd count is inside. The one-sided test on
// y leaves out level edges, so the division never meets a zero, and counts a corner that the
// outline passes through once.
bool Contains(std::span<const IntPoint> ring, Point p) {
  bool inside = false;
  const size_t n = ring.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Point a = ToPoint(ring[i]);
    const Point b = ToPoint(ring[j]);
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

/// Whether the segments meet anywhere but at an end that they share.
bool Crosses(Point p1, Point p2, Point q1, Point q2) {
  // A cut always touches the edges at its own ends; those must not rule it out.
  if (p1 == q1 || p1 == q2 || p2 == q1 || p2 == q2) return false;
  const double d1 = Cross(q1, q2, p1);
  const double d2 = Cross(q1, q2, p2);
  const double d3 = Cross(p1, p2, q1);
  const double d4 = Cross(p1, p2, q2);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  const auto onSegment = [](Point a, Point b, Point p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
  };
  return (d1 == 0 && onSegment(q1, q2, p1)) || (d2 == 0 && onSegment(q1, q2, p2)) ||
         (d3 == 0 && onSegment(p1, p2, q1)) || (d4 == 0 && onSegment(p1, p2, q2));
}

bool CrossesRing(std::span<const IntPoint> ring, Point from, Point to) {
  const size_t n = ring.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    if (Crosses(from, to, ToPoint(ring[j]), ToPoint(ring[i]))) return true;
  }
  return false;
}

/// Joins the hole to the outline by a cut from the hole's rightmost point to the nearest outline point that it sees,
/// walked both ways, so that the outline goes round the hole. False when no such point is found.
bool Bridge(IntPolygon& ring, const IntPolygon& hole, std::span<const IntPolygon* const> others) {
  const size_t m = static_cast<size_t>(
      std::ranges::max_element(hole, [](IntPoint a, IntPoint b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }) -
      hole.begin());
  const Point from = ToPoint(hole[m]);
  std::vector<size_t> order(ring.size());
  std::iota(order.begin(), order.end(), 0);
  const auto distance = [&](size_t i) {
    const Point p = ToPoint(ring[i]);
    return (p.x - from.x) * (p.x - from.x) + (p.y - from.y) * (p.y - from.y);
  };
  // Nearest first, so the first candidate to pass gives the shortest cut.
  std::ranges::sort(order, [&](size_t a, size_t b) { return distance(a) < distance(b); });
  for (const size_t candidate : order) {
    const Point to = ToPoint(ring[candidate]);
    if (CrossesRing(ring, from, to) || CrossesRing(hole, from, to)) continue;
    const Point middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
    // A cut that crosses nothing may still leave its corner on the outer side, so the middle
    // decides. A cut of no length has no middle to test.
    if (!(to == from) && !Contains(ring, middle)) continue;
    // Holes still waiting must stay clear of the cut, or joining them later would cross it.
    if (std::ranges::any_of(others, [&](const IntPolygon* other) {
          return CrossesRing(*other, from, to) || Contains(*other, middle);
        })) {
      continue;
    }
    // Ring A B C D cut at B and hole p q r cut at q give A B, q r p q, B C D. Both ends of the cut
    // appear twice.
    IntPolygon joined(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(candidate) + 1);
    for (size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(m + k) % hole.size()]);
    joined.insert(joined.end(), ring.begin() + static_cast<std::ptrdiff_t>(candidate), ring.end());
    ring = std::move(joined);
    return true;
  }
  return false;
}

/// Cuts ears off a counter-clockwise outline, which may run through a point twice where a hole was bridged in.
void ClipEars(const IntPolygon& ring, std::vector<IntPoint>& vertices, std::vector<uint32_t>& triangles) {
  // Earlier outlines already have vertices in the shared list, so the indices of this one start
  // after them.
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), ring.begin(), ring.end());
  std::vector<uint32_t> left(ring.size());
  std::iota(left.begin(), left.end(), first);
  const auto at = [&](uint32_t index) { return ToPoint(vertices[index]); };
  size_t cursor = 0;
  // Corners passed since the last removal. Past n any convex corner is taken, past 2n any corner
  // at all, so the loop ends for every outline.
  size_t sinceEar = 0;
  while (left.size() > 3) {
    const size_t n = left.size();
    cursor %= n;
    const uint32_t ia = left[(cursor + n - 1) % n];
    const uint32_t ib = left[cursor];
    const uint32_t ic = left[(cursor + 1) % n];
    const Point a = at(ia), b = at(ib), c = at(ic);
    const double turn = Cross(a, b, c);
    bool isEar = turn > 0;
    for (size_t k = 0; isEar && k < n; ++k) {
      const Point p = at(left[k]);
      // Compared by position, not index: the ends of a bridge occur twice and would otherwise
      // block their own ear.
      if (p == a || p == b || p == c) continue;
      isEar = !(Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0);
    }
    // A full round without an ear happens only for outlines that touch themselves; then take any convex corner.
    if (turn == 0 || isEar || (sinceEar > n && turn > 0) || sinceEar > 2 * n) {
      // A corner that is straight or turns right is removed without a triangle.
      if (turn > 0) triangles.insert(triangles.end(), {ia, ib, ic});
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(cursor));
      // Back to the previous corner, whose neighbour has just changed and which may now be an ear.
      if (cursor > 0) --cursor;
      sinceEar = 0;
      continue;
    }
    ++cursor;
    ++sinceEar;
  }
  if (left.size() == 3 && Cross(at(left[0]), at(left[1]), at(left[2])) > 0) {
    triangles.insert(triangles.end(), {left[0], left[1], left[2]});
  }
}

}  // namespace

Triangulation TriangulateWithHoles(const std::vector<IntPolygon>& polygons) {
  std::vector<const IntPolygon*> outlines;
  std::vector<const IntPolygon*> holes;
  for (const IntPolygon& polygon : polygons) {
    if (polygon.size() < 3) continue;
    const double area = DoubleArea(polygon);
    if (area > 0) outlines.push_back(&polygon);
    if (area < 0) holes.push_back(&polygon);
  }
  // Each hole belongs to the smallest outline around it.
  std::vector<std::vector<const IntPolygon*>> holesOf(outlines.size());
  for (const IntPolygon* hole : holes) {
    IntPoint sample = hole->front();
    for (size_t i = 1; i < hole->size(); ++i)
      sample = std::max(sample, (*hole)[i], [](IntPoint a, IntPoint b) { return a.x < b.x; });
    // Just inside the hole's rightmost point lies outside the hole and inside its outline.
    const Point probe{static_cast<double>(sample.x) + 0.5, static_cast<double>(sample.y)};
    int owner = -1;
    for (size_t i = 0; i < outlines.size(); ++i) {
      if (!Contains(*outlines[i], probe)) continue;
      // For a hole in an island that itself lies in a larger hole, both outlines contain the
      // probe, and the smaller area picks the island. A hole within no outline is left out.
      if (owner < 0 || DoubleArea(*outlines[i]) < DoubleArea(*outlines[owner])) owner = static_cast<int>(i);
    }
    if (owner >= 0) holesOf[owner].push_back(hole);
  }
  Triangulation result;
  for (size_t i = 0; i < outlines.size(); ++i) {
    IntPolygon ring = *outlines[i];
    std::vector<const IntPolygon*>& own = holesOf[i];
    // From right to left: a hole joined first becomes part of the ring, and the next one to its
    // left may be cut to it.
    std::ranges::sort(own, [](const IntPolygon* a, const IntPolygon* b) {
      const auto right = [](const IntPolygon* p) { return std::ranges::max_element(*p, {}, &IntPoint::x)->x; };
      return right(a) > right(b);
    });
    for (size_t h = 0; h < own.size(); ++h) {
      Bridge(ring, *own[h], std::span(own).subspan(h + 1));
    }
    ClipEars(ring, result.vertices, result.triangles);
  }
  return result;
}

// ClipEars emits only left-turning triangles, so for its results the terms are positive and
// nothing cancels.
double CoveredDoubleArea(const Triangulation& triangulation) {
  double area = 0;
  for (size_t i = 0; i + 2 < triangulation.triangles.size(); i += 3) {
    area += Cross(ToPoint(triangulation.vertices[triangulation.triangles[i]]),
                  ToPoint(triangulation.vertices[triangulation.triangles[i + 1]]),
                  ToPoint(triangulation.vertices[triangulation.triangles[i + 2]]));
  }
  return area;
}

}  // namespace zestivo::hot_balls
