/*
 * Turns flat outlines into shapes, either solid with bevelled edges or as thin two-sided faces,
 * and makes outlines to feed them. Both kinds first put the outline in anticlockwise order, which
 * the triangle filling and the outward normals depend on. An outline is a closed loop whose last
 * point joins the first without being repeated.
 */
#include <numeric>

#include "game/art/shapes/grid.h"
#include "game/art/shapes/solids.h"

namespace zestivo::art {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Callers reach the previous point by adding the size less one, since an unsigned index cannot go
// below 0. The outline must not be empty.
Vec2 Wrapped(const std::vector<Vec2>& outline, size_t index) { return outline[index % outline.size()]; }

bool IsClockwise(const std::vector<Vec2>& outline) {
  float area = 0;
  // Sums to twice the signed area, of which just the sign matters.
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], Wrapped(outline, i + 1));
  return area < 0;
}

/// Fills an anticlockwise outline by clipping ears. The result faces +z.
Shape Fill(const std::vector<Vec2>& outline) {
  MeshData mesh;
  for (const Vec2& point : outline) mesh.vertices.push_back({.position = {point, 0}, .normal = kForward, .uv = point});
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  // Each cut removes one corner, so n points give n - 2 triangles and fewer than 3 give none.
  // `misses` counts the corners refused in a row. Once it passes the number left, a cut is forced,
  // which guarantees that the loop ends.
  for (size_t i = 0, misses = 0; left.size() > 2; i = (i + 1) % left.size()) {
    const uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
    const auto leftOf = [&](uint32_t from, uint32_t to, uint32_t point) {
      return Cross(outline[to] - outline[from], outline[point] - outline[from]) >= 0;
    };
    const auto blocks = [&](uint32_t p) {
      return p != a && p != b && p != c && leftOf(a, b, p) && leftOf(b, c, p) && leftOf(c, a, p);
    };
    // An outline that crosses itself runs out of ears; any corner then does.
    if ((leftOf(a, b, c) && std::ranges::none_of(left, blocks)) || ++misses > left.size()) {
      mesh.AddTriangle(a, b, c);
      left.erase(left.begin() + i);
      misses = 0;
    }
  }
  return Shape(std::move(mesh));
}

}  // namespace

Shape Extrusion(std::vector<Vec2> outline, float depth, float bevel) {
  if (IsClockwise(outline)) std::ranges::reverse(outline);
  // A deeper bevel would push the front rings behind the back ones.
  bevel = std::min(bevel, depth / 2);
  const size_t count = outline.size();
  std::vector<Vec2> normals, inset;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 along =
        Normalized(outline[i] - Wrapped(outline, i + count - 1)) + Normalized(Wrapped(outline, i + 1) - outline[i]);
    // The right-hand side of the path is the outside of an anticlockwise outline: along a bottom
    // edge that runs towards +x, this points down. Both edges at the corner count equally,
    // whatever their lengths.
    normals.push_back(Normalized(Vec2(along.y, -along.x)));
    // Pulled in by the bevel, so that the rings that lean fully outwards land back on the given
    // outline and the shape does not grow.
    inset.push_back(outline[i] - normals[i] * bevel);
  }

  // Across the edge, from the +z face to the -z face: how far each ring leans outwards, and along z.
  constexpr Vec2 kLeans[] = {{0, 1}, {0.707f, 0.707f}, {1, 0}, {1, 0}, {0.707f, -0.707f}, {0, -1}};
  const Shape edge(Grid(static_cast<int>(count), 5, [&](int column, int row) {
    const Vec3 normal(Wrapped(normals, column) * kLeans[row].x, kLeans[row].y);
    // The first three rings curve round the front edge and the last three round the back. Rings 2
    // and 3 share a lean, which makes the strip between them the straight side.
    const Vec3 core(Wrapped(inset, column), (depth / 2 - bevel) * (row < 3 ? 1 : -1));
    return Vertex{.position = core + normal * bevel, .normal = normal, .uv = Wrapped(inset, column)};
  }));
  const Shape face = Fill(inset).Moved({0, 0, depth / 2});
  return (edge + face + face.Scaled({1, 1, -1})).WithGloss(kGlossy);
}

Shape Decal(std::vector<Vec2> outline) {
  if (IsClockwise(outline)) std::ranges::reverse(outline);
  const Shape face = Fill(outline);
  return (face + face.Scaled({1, 1, -1})).WithGloss(kGlossy);
}

std::vector<Vec2> RoundCorners(const std::vector<Vec2>& outline, float round, int steps) {
  std::vector<Vec2> rounded;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 before = Wrapped(outline, i + outline.size() - 1);
    // The neighbours come from the original outline, so one corner's rounding does not shift the
    // next.
    for (const Vec2& point : CornerCurve(before, outline[i], Wrapped(outline, i + 1), round, steps)) {
      rounded.push_back(point);
    }
  }
  return rounded;
}

std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius) {
  std::vector<Vec2> outline;
  for (int i = 0; i < 2 * points; ++i) {
    const Vec2 out = AroundCircle(i, 2 * points);
    // Even points are tips and odd ones the notches between them, so 5 points give an outline of
    // 10.
    outline.push_back(Vec2(-out.y, out.x) * (i % 2 == 0 ? outerRadius : innerRadius));
  }
  return outline;
}

}  // namespace zestivo::art
