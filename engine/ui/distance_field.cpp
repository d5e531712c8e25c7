/*
 * Turns closed outlines into a distance field in two passes over the edges: one keeps the smallest
 * squared distance for each pixel near an edge, the other notes where the winding changes along
 * each row. `MakeDistanceField` then sums those changes from left to right to tell inside from
 * outside, and gives the distance its sign. `FlattenHoles` works on a finished field and finds
 * holes by flooding the ground around the shape.
 */
#include "engine/ui/distance_field.h"

namespace zestivo {
namespace {

struct Sample {
  float squaredDistance;
  int windingChange = 0;  ///< Between this pixel and the one on its left.
};

/// Only the pixels within `reach` of the edge are visited, which is what makes a field quick to build.
void MeasureDistances(const OutlineEdge& edge, glm::ivec2 size, float reach, std::vector<Sample>& samples) {
  const Vec2 along = edge.to - edge.from;
  // Divided by the squared length, so that a dot product gives the share of the way along the
  // edge. The lower bound keeps an edge of no length from dividing by zero; it then acts as a
  // point.
  const Vec2 projector = along / std::max(glm::dot(along, along), 1e-6f);
  const glm::ivec2 first = glm::max(glm::ivec2(glm::min(edge.from, edge.to) - reach), 0);
  const glm::ivec2 end = glm::min(glm::ivec2(glm::max(edge.from, edge.to) + reach) + 1, size);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const Vec2 offset = Vec2(x, y) + 0.5f - edge.from;
      const Vec2 gap = offset - along * Clamp01(glm::dot(offset, projector));
      float& nearest = samples[y * size.x + x].squaredDistance;
      nearest = std::min(nearest, glm::dot(gap, gap));
    }
  }
}

void MarkCrossings(const OutlineEdge& edge, glm::ivec2 size, std::vector<Sample>& samples) {
  for (int y = 0; y < size.y; ++y) {
    const float row = y + 0.5f;
    // An end exactly on the row counts as below it. A corner shared by two rising edges is thus
    // counted once, not twice, and level edges never count.
    if ((edge.from.y <= row) == (edge.to.y <= row)) continue;
    const float crossing = Lerp(edge.from.x, edge.to.x, InverseLerp(edge.from.y, edge.to.y, row));
    // The first pixel whose centre is not left of the crossing: 3.2 gives pixel 3, with its centre
    // at 3.5, and 3.7 gives pixel 4. A crossing left of the field goes to column 0, so that the
    // row still starts with the right winding.
    const int x = std::max(0, static_cast<int>(std::ceil(crossing - 0.5f)));
    if (x < size.x) samples[y * size.x + x].windingChange += edge.to.y > edge.from.y ? 1 : -1;
  }
}

/// The pixels that can be reached from the field's corner without coming near the shape.
std::vector<bool> OpenGround(const Bitmap& field) {
  // Slightly below the outline's middle value, so the flood stops just outside the shape.
  constexpr uint8_t kNearShape = 120;
  std::vector<bool> open(field.pixels.size());
  std::vector<std::pair<int, int>> pending;
  const auto reach = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= field.width || y >= field.height) return;
    // Pixels are marked before they are queued, so none is queued twice.
    if (open[y * field.width + x] || field.At(x, y).a >= kNearShape) return;
    open[y * field.width + x] = true;
    pending.emplace_back(x, y);
  };
  for (reach(0, 0); !pending.empty();) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    reach(x - 1, y);
    reach(x + 1, y);
    reach(x, y - 1);
    reach(x, y + 1);
  }
  return open;
}

}  // namespace

Bitmap MakeDistanceField(std::span<const OutlineEdge> edges, glm::ivec2 size, float reach) {
  // Pixels that no edge comes near keep the full reach, which ends up as exactly 0 outside or 1
  // inside.
  std::vector<Sample> samples(size.x * size.y, {reach * reach});
  for (const OutlineEdge& edge : edges) {
    MeasureDistances(edge, size, reach, samples);
    MarkCrossings(edge, size, samples);
  }

  Bitmap field(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0, winding = 0; x < size.x; ++x) {
      const Sample& sample = samples[y * size.x + x];
      winding += sample.windingChange;
      // With a reach of 8, a pixel 2 away from the outline gets 0.5 + 0.5 * 2 / 8 = 0.625 inside
      // and 0.375 outside.
      field.At(x, y) = kWhite.WithAlpha(0.5f + (winding ? 0.5f : -0.5f) * std::sqrt(sample.squaredDistance) / reach);
    }
  }
  return field;
}

void FlattenHoles(Bitmap& field, uint8_t from) {
  constexpr int kFlattening = 8;
  const std::vector<bool> open = OpenGround(field);
  for (size_t i = 0; i < open.size(); ++i) {
    uint8_t& alpha = field.pixels[i].a;
    // The depth below `from` shrinks to an eighth: with `from` at 100, an alpha of 20 becomes 90.
    // The division rounds down, so depths under 8 vanish.
    if (!open[i] && alpha < from) alpha = from - (from - alpha) / kFlattening;
  }
}

}  // namespace zestivo
