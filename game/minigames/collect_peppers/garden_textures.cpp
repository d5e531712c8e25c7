/*
 * Computes three ground textures pixel by pixel from one shared table of jittered points. The
 * flagstones use the points as centres of cells and draw the borders between them; the litter lays
 * a leaf on each point, and the lawn a pair of blades. A change to the table's seed or jitter
 * therefore alters all three. The finished textures are cached.
 */
#include "game/minigames/collect_peppers/garden_textures.h"

#include <array>

#include "engine/core/random.h"
#include "game/art/cache.h"
#include "game/art/textures.h"
#include "game/minigames/collect_peppers/autumn_props.h"

namespace zestivo::collect_peppers {
namespace {

using namespace art;

constexpr int kCells = 4;

/// What stands in one cell of a jittered grid that tiles.
struct Scatter {
  // The jitter of at most 0.27 keeps it between 0.23 and 0.77. A leaf reaches about 0.228 from its
  // center, so it stays within its cell, which matters because LitterAt looks at no neighbours.
  Vec2 center;  ///< From the cell's corner, in cells.
  Vec2 heading;
  // Picks from both the stone colours and the leaf colours, so its range must fit both tables.
  int shade;
};

const Scatter& ScatterAt(glm::ivec2 cell) {
  const auto& table = Cached([] {
    RandomStream random(11);
    std::array<Scatter, kCells * kCells> cells;
    for (Scatter& each : cells)
      each = {0.5f + 0.27f * random.InCircle(), Normalized(random.InCircle()), random.Int(0, 4)};
    return cells;
  });
  // Adding kCells first keeps the remainder from going negative: cell -1 becomes 3, and cell 4
  // becomes 0. That is what makes the pattern tile.
  return table[(cell.y + kCells) % kCells * kCells + (cell.x + kCells) % kCells];
}

Color FlagstoneAt(Vec2 uv) {
  constexpr Color kStones[] = {Color::Hex(0xF3E6E0), Color::Hex(0xE6DCE8), Color::Hex(0xF7E6D2), Color::Hex(0xEBDDDA)};
  constexpr Color kJoint = Color::Hex(0xCDB9BE);
  constexpr float kRounding = 22;
  const Vec2 point = uv * float{kCells};
  std::array<Vec2, 9> ways;
  const auto cellOf = [&](int i) { return glm::ivec2(point) + glm::ivec2(i % 3 - 1, i / 3 - 1); };
  int own = 0;
  // The nearest center may lie in a neighbouring cell, so all nine around the point are tried.
  // Entry 4 is the point's own cell.
  for (int i = 0; i < 9; ++i) {
    ways[i] = Vec2(cellOf(i)) + ScatterAt(cellOf(i)).center - point;
    if (glm::dot(ways[i], ways[i]) < glm::dot(ways[own], ways[own])) own = i;
  }
  // A soft minimum of the distances to the stone's edges rounds its corners.
  float nearness = 0;
  // Needs the final owner, hence a second pass. Each term uses the distance to the line midway
  // between two centers: with the own center 0.2 to the left and another 0.6 to the right, that is
  // 0.2.
  for (int i = 0; i < 9; ++i) {
    if (i != own)
      nearness += std::exp(-kRounding * glm::dot((ways[i] + ways[own]) / 2.0f, Normalized(ways[i] - ways[own])));
  }
  // One edge alone gives its exact distance. Two edges both 0.1 away give 0.1 - ln 2 / 22, about
  // 0.07, so the joint cuts the corner round.
  const float inside = -std::log(nearness) / kRounding;
  // Fades out 0.1 inside the edge. The sign tells the lit side from the shaded one, which is why
  // the darker branch below negates it.
  const float bevel = SmoothStep(0.1f, 0.03f, inside) * glm::dot(Normalized(ways[own]), Vec2(0.5f, -0.85f));
  const Color stone = kStones[ScatterAt(cellOf(own)).shade];
  return Lerp(kJoint, bevel > 0 ? stone.Lighter(0.7f * bevel) : stone.Darker(-0.09f * bevel),
              Coverage(0.025f - inside, 0.014f));
}

Color LitterAt(Vec2 uv, Color lawn) {
  const Vec2 point = uv * float{kCells};
  const Scatter& leaf = ScatterAt(point);
  const Vec2 way = glm::fract(point) - leaf.center;
  const float along = glm::dot(way, leaf.heading);
  const float across = std::abs(way.x * leaf.heading.y - way.y * leaf.heading.x);
  const Color blade = kLeafColors[leaf.shade].Lighter(0.15f + 0.3f * Coverage(across - 0.008f, 0.012f));
  const Color grass = lawn.Darker(0.05f * SmoothStep(0.4f, 0.65f, Noise(uv, {5, 5})));
  // The half-width is 0.125 in the middle and shrinks with the square of the way along, which
  // gives two pointed tips.
  return Lerp(grass, blade, Coverage(across - 0.125f + 2.4f * along * along, 0.014f));
}

Color LawnAt(Vec2 uv) {
  constexpr Color kLawn = Color::Hex(0xC4E68C);
  const Vec2 point = uv * float{kCells};
  const Vec2 way = glm::fract(point) - ScatterAt(point).center;
  // Taking the absolute x draws two mirrored blades with one formula. They lean apart as y grows,
  // and scaling y by 0.3 stretches a round dot into a blade.
  const Vec2 blade(std::abs(way.x) - 0.05f - 0.35f * way.y, 0.3f * way.y);
  const Color lane = Lerp(kLawn, Color::Hex(0xAFDC7C), Coverage(std::abs(uv.y - 0.5f) - 0.25f, 0.012f));
  return Lerp(lane, Color::Hex(0x96CE6B), Coverage(glm::length(blade) - 0.033f, 0.018f));
}

}  // namespace

TexturePtr Flagstones() {
  return Cached([] { return PaintTexture(256, FlagstoneAt); });
}

TexturePtr LeafLitter(Color lawn) {
  // The colour is part of the cache key, so each lawn colour gets a texture of its own.
  return Cached([&] { return PaintTexture(192, [lawn](Vec2 uv) { return LitterAt(uv, lawn); }); }, lawn);
}

TexturePtr MownLawn() {
  return Cached([] { return PaintTexture(192, LawnAt); });
}

}  // namespace zestivo::collect_peppers
