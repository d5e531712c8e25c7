/*
 * Models the two crates that hold the peppers, as shapes put together from simple solids. Both
 * take their size from kCrateSize and open towards -z, with the peppers' faces at z = 0 and the
 * back behind them. WoodenCrate repeats and mirrors a few boxes, while MarketCrate sweeps a rim
 * round an eight-sided outline with Moulding and lays a grid of ribs across the back.
 */
#include "game/minigames/hot_paint/crate_models.h"

#include "game/art/shapes/solids.h"
#include "game/minigames/hot_paint/levels.h"

namespace zestivo::hot_paint {
namespace {

using namespace art;

constexpr float kDepth = 1.05f;
constexpr Vec2 kHalf = kCrateSize * 0.5f;

/// A band that runs round a closed outline. Its cross-section is given as (distance outside the outline, z).
Shape Moulding(const std::vector<Vec2>& outline, const std::vector<Vec2>& section) {
  const int corners = static_cast<int>(outline.size());
  const int rows = static_cast<int>(section.size()) - 1;
  return Patch(corners, rows, [&](float u, float v) {
    // Rounding turns u back into a corner's index, and the modulo sends u = 1 to corner 0, which
    // closes the band.
    const Vec2 point = outline[std::lround(u * corners) % corners];
    const Vec2 offset = section[std::lround(v * rows)];
    // Outside means away from the origin, not square to the edge, so the outline has to run round
    // the origin. With an offset of 0.5, the corner (3, 4) moves to (3.3, 4.4).
    return Vec3(point + Normalized(point) * offset.x, offset.y);
  });
}

}  // namespace

Shape WoodenCrate() {
  const Shape board = Box({kCrateSize.x + 0.2f, 0.74f, 0.12f}, 0.05f).Moved({0, -kHalf.y + 0.36f, kDepth - 0.1f});
  // Boards 0.74 high at steps of 0.78 leave gaps of 0.04. The dark sheet sits within their
  // thickness and shows only through those gaps.
  const Shape back = board.Repeated(6, {0, 0.78f, 0}).Painted(kWood.Darker(0.3f), kMatte) +
                     Sheet(kCrateSize).Painted(kWood.Darker(0.6f), 0).Moved({0, 0, kDepth - 0.08f});
  const Shape side = Box({0.28f, kCrateSize.y + 0.5f, kDepth}, 0.1f, 2).Moved({kHalf.x + 0.12f, 0, kDepth / 2});
  // The ends are 0.1 deeper than the sides and start at z = -0.08, so they stand out in front of
  // them.
  const Shape end =
      Box({kCrateSize.x + 0.7f, 0.28f, kDepth + 0.1f}, 0.1f, 2).Moved({0, -kHalf.y - 0.12f, kDepth / 2 - 0.03f});
  const Shape corner = Box({0.5f, 0.5f, 0.4f}, 0.12f, 2).Painted(kSteel) +
                       Ball(0.1f, 8).Painted(kSlate.Lighter(0.3f)).Moved({0, 0, -0.17f});
  // The lower end lies 0.12 below the crate's edge, so a step of the full height plus 0.24 puts
  // its twin 0.12 above the upper edge. The corners use the same step and are then mirrored.
  return back + side.Paired().Painted(kWood.Lighter(0.1f), kSatin) +
         end.Repeated(2, {0, kCrateSize.y + 0.24f, 0}).Painted(kWood.Lighter(0.2f), kSatin) +
         corner.Moved({kHalf.x + 0.14f, -kHalf.y - 0.12f, 0.05f}).Repeated(2, {0, kCrateSize.y + 0.24f, 0}).Paired();
}

Shape MarketCrate() {
  constexpr Color kPlastic = Color::Hex(0x1FB8C4);
  constexpr Vec2 kCut{1.62f, 0.55f};
  const std::vector<Vec2> outline = RoundCorners({{-kCut.x, kHalf.y},
                                                  {kCut.x, kHalf.y},
                                                  {kHalf.x + 0.1f, kCut.y},
                                                  {kHalf.x + 0.1f, -kCut.y},
                                                  {kCut.x, -kHalf.y},
                                                  {-kCut.x, -kHalf.y},
                                                  {-kHalf.x - 0.1f, -kCut.y},
                                                  {-kHalf.x - 0.1f, kCut.y}},
                                                 0.45f, 4);
  // The section starts at the back of the inner wall, rolls over the lip at z = -0.02, just ahead
  // of the peppers' faces, and returns down the outside.
  const Shape rim = Moulding(
      outline, {{0, 1.3f}, {0, 0.2f}, {0.04f, 0.05f}, {0.16f, -0.02f}, {0.28f, 0.05f}, {0.33f, 0.2f}, {0.3f, 1.3f}});
  Shape crate =
      rim.Painted(kPlastic) + Extrusion(outline, 0.1f).Painted(kPlastic.Darker(0.55f), 0).Moved({0, 0, 1.25f});
  // Steps of 0.5 are exact in floating point, so the loop reaches 2 and gives nine ribs each way.
  for (float at = -2; at <= 2; at += 0.5f) {
    // Ribs beyond the cut corners get shorter to stay inside the outline. At 1.5 the full height
    // remains; at 2 each end loses 1.9 * 0.38, about 0.72. The 0.53 below is the same slope seen
    // from the other axis.
    const float span = 2 * std::min(kHalf.y, kHalf.y - 1.9f * (std::abs(at) - kCut.x));
    const float width = 2 * (kHalf.x + 0.1f - std::max(0.0f, 0.53f * (std::abs(at) - kCut.y)));
    crate +=
        (Box({0.14f, span, 0.1f}, 0.04f).Moved({at, 0, 1.17f}) + Box({width, 0.14f, 0.1f}, 0.04f).Moved({0, at, 1.17f}))
            .Painted(kPlastic.Darker(0.25f), kSatin);
  }
  return crate;
}

}  // namespace zestivo::hot_paint
