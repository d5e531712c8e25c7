#include "engine/render/slicing/polygon.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace zestivo {
namespace {

using Point = glm::dvec2;

/// Positive when the way from `a` through `b` to `c` turns as a rim does.
double Turn(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Point At(const Polygon& polygon, size_t index) { return polygon[index % polygon.size()].at; }

bool Crosses(const Polygon& polygon, Point from, Point to) {
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point a = At(polygon, i), b = At(polygon, i + 1);
    if (Turn(from, to, a) * Turn(from, to, b) <= 0 && Turn(a, b, from) * Turn(a, b, to) < 0 && a != to && b != to)
      return true;
  }
  return false;
}

/// Whether the way from a corner to the point starts on the inside.
bool OpensTowards(const Polygon& polygon, size_t index, Point point) {
  const Point before = At(polygon, index + polygon.size() - 1), corner = At(polygon, index),
              after = At(polygon, index + 1);
  const bool insideBefore = Turn(before, corner, point) >= 0;
  const bool insideAfter = Turn(corner, after, point) >= 0;
  return Turn(before, corner, after) > 0 ? insideBefore && insideAfter : insideBefore || insideAfter;
}

/// The nearest corner of the rim, to the right of the point, that can be reached from it in a straight line.
size_t NearestVisible(const Polygon& rim, Point point) {
  std::vector<size_t> order(rim.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](size_t i) { return glm::distance(rim[i].at, point); });
  const auto visible = std::ranges::find_if(order, [&](size_t i) {
    return rim[i].at.x >= point.x && OpensTowards(rim, i, point) && !Crosses(rim, point, rim[i].at);
  });
  return visible == order.end() ? order.front() : *visible;
}

/// Takes triangles off a polygon, one corner at a time.
class EarClipper {
 public:
  explicit EarClipper(const Polygon& polygon)
      : _polygon(polygon), _sense(SignedArea(polygon) < 0 ? -1 : 1), _left(polygon.size()) {
    std::iota(_left.begin(), _left.end(), 0);
  }

  std::vector<uint32_t> ClipAll() {
    std::vector<uint32_t> triangles;
    for (size_t ear = 0; _left.size() >= 3;) {
      // Moving on by one each time goes round the polygon, which gives plumper triangles than a fan.
      ear = FindSpike().value_or(FindEar(ear + 1));
      triangles.insert(triangles.end(), {Left(ear + _left.size() - 1), Left(ear), Left(ear + 1)});
      _left.erase(_left.begin() + ear);
    }
    return triangles;
  }

 private:
  uint32_t Left(size_t index) const { return _left[index % _left.size()]; }
  std::array<Point, 3> Around(size_t index) const {
    return {_polygon[Left(index + _left.size() - 1)].at, _polygon[Left(index)].at, _polygon[Left(index + 1)].at};
  }

  /// A corner where the polygon doubles back on itself. These go first, as they would make false ears beside them.
  std::optional<size_t> FindSpike() const {
    for (size_t index = 0; index < _left.size(); ++index) {
      const auto [a, b, c] = Around(index);
      const double onwards = glm::dot(b - a, c - b);
      if (onwards <= 0 && std::abs(Turn(a, b, c)) <= -onwards * 1e-6) return index;
    }
    return std::nullopt;
  }

  /// Where there is none, the flattest corner does the least harm.
  size_t FindEar(size_t start) const {
    size_t flattest = 0;
    double leastTurn = kInfinity;
    for (size_t step = 0; step < _left.size(); ++step) {
      const size_t index = (start + step) % _left.size();
      const auto [a, b, c] = Around(index);
      const double turn = _sense * Turn(a, b, c);
      if (turn > 0 && IsEmpty(a, b, c)) return index;
      if (std::abs(turn) < leastTurn) std::tie(flattest, leastTurn) = std::pair(index, std::abs(turn));
    }
    return flattest;
  }

  bool IsEmpty(Point a, Point b, Point c) const {
    const auto isBetweenSides = [&](Point p) { return _sense * Turn(a, b, p) > 0 && _sense * Turn(b, c, p) > 0; };
    for (size_t i = 0; i < _left.size(); ++i) {
      const Point p = _polygon[_left[i]].at;
      if (p == b) {
        // The polygon may pass through one point twice, and its other edges there may cut across the ear.
        if (isBetweenSides(Around(i)[0]) || isBetweenSides(Around(i)[2])) return false;
      } else if (_sense * Turn(c, a, p) >= 0 && _sense * Turn(a, b, p) >= 0 && _sense * Turn(b, c, p) >= 0) {
        if (p != a && p != c) return false;
      }
    }
    return true;
  }

  const Polygon& _polygon;
  double _sense;
  std::vector<uint32_t> _left;
};

}  // namespace

double SignedArea(const Polygon& polygon) {
  double twice = 0;
  for (size_t i = 1; i + 1 < polygon.size(); ++i) twice += Turn(polygon[0].at, polygon[i].at, polygon[i + 1].at);
  return twice / 2;
}

bool Contains(const Polygon& polygon, Point point) {
  bool inside = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point a = At(polygon, i), b = At(polygon, i + 1);
    if ((a.y > point.y) != (b.y > point.y) && (Turn(a, b, point) > 0) == (b.y > a.y)) inside = !inside;
  }
  return inside;
}

Polygon JoinHoles(Polygon rim, std::vector<Polygon> holes) {
  // Slits run rightwards from each hole's rightmost corner, and the rightmost hole goes first: none crosses a hole.
  const auto x = [](const Corner& corner) { return corner.at.x; };
  for (Polygon& hole : holes) std::ranges::rotate(hole, std::ranges::max_element(hole, {}, x));
  std::ranges::stable_sort(holes, std::greater(), [&](const Polygon& hole) { return x(hole.front()); });

  for (Polygon& hole : holes) {
    const size_t anchor = NearestVisible(rim, hole.front().at);
    hole.insert(hole.end(), {Corner(hole.front()), rim[anchor]});
    rim.insert(rim.begin() + anchor + 1, hole.begin(), hole.end());
  }
  return rim;
}

std::vector<uint32_t> Triangulate(const Polygon& polygon) { return EarClipper(polygon).ClipAll(); }

}  // namespace zestivo
