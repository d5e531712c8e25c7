/*
 * Builds round solids by spinning a list of rings around the y axis. Lathe derives its rings from
 * a profile through RingsOf, while Ball and Torus compute theirs directly; Spin then turns them
 * all into a mesh through Grid. The order of the rings decides which way the triangles face, so
 * outer walls run from the bottom up.
 */
#include "game/art/shapes/grid.h"
#include "game/art/shapes/solids.h"

namespace zestivo::art {
namespace {

struct Ring {
  Vec2 place;  ///< Radius and height.
  Vec2 normal;
  Color color;
};

Vec2 PlaceOf(const ProfilePoint& point) { return {point.radius, point.y}; }

// Turns the direction of travel a quarter clockwise: going up, (0, 1), gives (1, 0), away from the
// axis, and going down gives (-1, 0), towards it.
Vec2 Outward(Vec2 along) { return Normalized(Vec2(along.y, -along.x)); }

std::vector<Ring> RingsOf(const std::vector<ProfilePoint>& profile, int cornerSteps) {
  std::vector<Ring> rings;
  Color color = profile.at(0).color.value_or(kWhite);
  for (size_t i = 0; i < profile.size(); ++i) {
    const Vec2 place = PlaceOf(profile[i]);
    const Vec2 before = PlaceOf(profile[i == 0 ? 0 : i - 1]);
    const Vec2 after = PlaceOf(profile[std::min(i + 1, profile.size() - 1)]);
    const Vec2 normalIn = Outward(place - before);
    const Vec2 normalOut = Outward(after - place);
    if (profile[i].round > 0) {
      const std::vector<Vec2> curve = CornerCurve(before, place, after, profile[i].round, cornerSteps);
      for (int step = 0; step <= cornerSteps; ++step) {
        rings.push_back({curve[step], Normalized(Lerp(normalIn, normalOut, 1.0f * step / cornerSteps)), color});
      }
    } else {
      rings.push_back({place, Normalized(normalIn + normalOut), color});
    }
    // A second ring in the same place carries the new colour. The band between the two has no
    // area, so Grid drops it and the colours meet without blending.
    if (profile[i].color.value_or(color) != color) {
      color = *profile[i].color;
      rings.push_back({rings.back().place, rings.back().normal, color});
    }
  }
  return rings;
}

Shape Spin(const std::vector<Ring>& rings, int sides) {
  std::vector<float> along{0};
  // Texture v follows the length along the profile, so long and short bands are textured at the
  // same density. Doubled rings add no length and share one v.
  for (size_t i = 1; i < rings.size(); ++i) {
    along.push_back(along.back() + glm::distance(rings[i - 1].place, rings[i].place));
  }
  return Shape(Grid(sides, static_cast<int>(rings.size()) - 1, [&](int side, int row) {
    const Ring& ring = rings[row];
    const Vec2 out = AroundCircle(side, sides);
    return Vertex{.position = {out.x * ring.place.x, ring.place.y, out.y * ring.place.x},
                  .normal = {out.x * ring.normal.x, ring.normal.y, out.y * ring.normal.x},
                  .uv = {1.0f * side / sides, along[row] / along.back()},
                  .color = ring.color,
                  .gloss = kGlossy};
  }));
}

}  // namespace

Shape Lathe(const std::vector<ProfilePoint>& profile, int sides) {
  return Spin(RingsOf(profile, sides > 16 ? 3 : 2), sides);
}

Shape Ball(float radius, int sides) {
  // 16 sides give 10 rows; the floor of 3 keeps at least two full rings between the poles.
  const int rows = std::max(3, sides * 5 / 8);
  std::vector<Ring> rings;
  for (int row = 0; row <= rows; ++row) {
    const float angle = kPi * row / rows;
    // The sine of a float pi is not quite zero, so the top radius is set to exactly 0 to close the
    // pole.
    const Vec2 normal(row == rows ? 0 : std::sin(angle), -std::cos(angle));
    rings.push_back({normal * radius, normal, kWhite});
  }
  return Spin(rings, sides);
}

Shape Ellipsoid(Vec3 radii, int sides) { return Ball(1, sides).Scaled(radii); }

Shape Rod(float radius, float height, float round, int sides) {
  const float top = height / 2;
  // CornerCurve limits `round` on each edge: at radius 0.05, a round of 0.04 starts only 0.0245 in
  // from the rim on the flat end.
  return Lathe({{0, -top}, {radius, -top, round}, {radius, top, round}, {0, top}}, sides);
}

Shape Torus(float radius, float thickness, int sides, int tubeSides) {
  std::vector<Ring> rings;
  // The last ring repeats the first exactly, since AroundCircle wraps its index, and so closes the
  // tube.
  for (int i = 0; i <= tubeSides; ++i) {
    const Vec2 normal = AroundCircle(i, tubeSides);
    rings.push_back({Vec2(radius, 0) + normal * thickness, normal, kWhite});
  }
  return Spin(rings, sides);
}

}  // namespace zestivo::art
