/*
 * Sweeps a circle along a smooth curve. Sweep places rings with a centre, a frame and a radius
 * along the path, RoundOffEnds adds shrinking rings at both ends, and Tube joins them through Grid
 * and lets Smoothed work out the normals. The rings must stay in order from one tip to the other,
 * since Grid joins neighbours.
 */
#include "game/art/shapes/grid.h"
#include "game/art/shapes/solids.h"

namespace zestivo::art {
namespace {

struct Ring {
  Vec3 center;
  Quat frame;
  float radius = 0;
};

/// A Catmull-Rom curve through the points, with `t` from 0 to 1 over all of them.
template <class T>
T Through(const std::vector<T>& points, float t) {
  const int last = static_cast<int>(points.size()) - 1;
  if (last < 1) return points.at(0);
  // Only the segment is clamped, not `s`, so a `t` just outside 0 to 1 runs on past the end, as
  // Sweep needs for its headings. With three points, 0.75 gives segment 1 and s 0.5.
  const int i = std::clamp(static_cast<int>(t * last), 0, last - 1);
  const float s = t * last - i;
  const T b = points[i], c = points[i + 1];
  // Missing neighbours are mirrored from the end segment, so two points give a straight line at
  // even speed.
  const T a = i > 0 ? points[i - 1] : 2.0f * b - c;
  const T d = i + 2 <= last ? points[i + 2] : 2.0f * c - b;
  return b + 0.5f * s * (c - a + s * (2.0f * a - 5.0f * b + 4.0f * c - d + s * (3.0f * (b - c) + d - a)));
}

std::vector<Ring> Sweep(const std::vector<Vec3>& path, const std::vector<float>& radii, int segments) {
  std::vector<Ring> rings;
  for (int i = 0; i <= segments; ++i) {
    const float t = 1.0f * i / segments;
    const Vec3 heading = Through(path, t + 0.01f) - Through(path, t - 0.01f);
    // Each ring turns as little as it can from the one before, so the tube never twists.
    const Quat frame =
        i == 0 ? LookRotation(heading) : FromToRotation(rings.back().frame * kForward, heading) * rings.back().frame;
    // The curve through the radii can dip below zero between points, hence the floor.
    rings.push_back({Through(path, t), frame, std::max(0.0f, Through(radii, t))});
  }
  return rings;
}

void RoundOffEnds(std::vector<Ring>& rings, int steps) {
  // Copies, not references, because the inserts below move the rings.
  const Ring first = rings.front(), last = rings.back();
  for (int step = 1; step <= steps; ++step) {
    const float angle = kPi / 2 * step / steps;
    // Follows a quarter circle: with two steps, the first ring lies 0.71 radii out with 0.71 of
    // the radius, and the second is the tip, one radius past the path's end. Its radius is set to
    // exactly 0 because the cosine of a float half pi is not.
    const auto cap = [&](const Ring& end, Vec3 outward) {
      return Ring{end.center + end.frame * outward * (end.radius * std::sin(angle)), end.frame,
                  step == steps ? 0 : end.radius * std::cos(angle)};
    };
    rings.insert(rings.begin(), cap(first, kBack));
    rings.push_back(cap(last, kForward));
  }
}

}  // namespace

Shape Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, TubeOptions options) {
  // Three points with 4 steps make 8 segments and 9 rings; the caps then add 2 or 3 at each end.
  std::vector<Ring> rings = Sweep(path, radii, std::max(1, static_cast<int>(path.size()) - 1) * options.steps);
  RoundOffEnds(rings, options.sides >= 12 ? 3 : 2);
  const int rows = static_cast<int>(rings.size()) - 1;
  const auto vertexAt = [&](int side, int row) {
    const Vec2 out = AroundCircle(side, options.sides) * rings[row].radius;
    // Swapping x and y here makes the triangles face outwards, given the order in which Grid joins
    // them.
    return Vertex{.position = rings[row].center + rings[row].frame * Vec3(out.y, out.x, 0),
                  .uv = {1.0f * side / options.sides, 1.0f * row / rows},
                  .gloss = kGlossy};
  };
  return Shape(Grid(options.sides, rows, vertexAt)).Smoothed();
}

Shape Capsule(Vec3 from, Vec3 to, float radius, int sides) {
  // The path is straight and the radius constant, so one segment is enough. The caps add a radius
  // at each end: a span of 1 with radius 0.25 is 1.5 long.
  return Tube({from, to}, {radius}, {.sides = sides, .steps = 1});
}

}  // namespace zestivo::art
