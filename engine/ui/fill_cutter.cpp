#include "engine/ui/fill_cutter.h"

namespace zestivo {
namespace {

using Polygon = FillCutter::Polygon;

/// The part that lies behind the line through `point`, on the side that `outwards` points away from.
Polygon Behind(const Polygon& polygon, Vec2 point, Vec2 outwards) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const DrawVertex& from = polygon[i];
    const DrawVertex& to = polygon[(i + 1) % polygon.size()];
    const float fromDistance = glm::dot(Vec2(from.position) - point, outwards);
    const float toDistance = glm::dot(Vec2(to.position) - point, outwards);
    if (fromDistance <= 0) kept.push_back(from);
    if (fromDistance * toDistance >= 0) continue;
    const float t = fromDistance / (fromDistance - toDistance);
    kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                    Lerp(from.color.ToColor(), to.color.ToColor(), t)});
  }
  return kept;
}

}  // namespace

std::vector<Polygon> FillCutter::Cut(const Quad& piece) const {
  const Polygon whole(piece.begin(), piece.end());
  const Vec2 filled = _rect.Size() * _amount;
  switch (_direction) {
    case Fill::Rightwards:
      return {Behind(whole, _rect.min + filled, {1, 0})};
    case Fill::Leftwards:
      return {Behind(whole, _rect.max - filled, {-1, 0})};
    case Fill::Upwards:
      return {Behind(whole, _rect.min + filled, {0, 1})};
    case Fill::Downwards:
      return {Behind(whole, _rect.max - filled, {0, -1})};
    default:
      return CutSector(whole);
  }
}

// A sector of more than half a turn is not convex, so each half of the dial is cut by itself.
std::vector<Polygon> FillCutter::CutSector(const Polygon& whole) const {
  const float side = _direction == Fill::Clockwise ? 1 : -1;
  const Vec2 center = _rect.Center();
  const Vec2 aheadOfHand(side * std::cos(_amount * kTau), -std::sin(_amount * kTau));
  const Polygon firstHalf = Behind(whole, center, {-side, 0});
  if (_amount <= 0.5f) return {Behind(firstHalf, center, aheadOfHand)};
  return {firstHalf, Behind(Behind(whole, center, {side, 0}), center, aheadOfHand)};
}

}  // namespace zestivo
