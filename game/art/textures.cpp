/*
 * Paints textures from functions that give a colour for each (u, v). Each pattern passes a lambda
 * to CachedPattern, which looks it up by its colours and otherwise hands it to PaintTexture; that
 * wraps it so PaintPicture can run it when pixels are wanted. The patterns share a few tools:
 * InCell repeats a motif, RoundedRectDistance and Coverage draw soft-edged shapes, and Hash and
 * Noise vary the shades repeatably.
 */
#include "game/art/textures.h"

#include "engine/core/random.h"
#include "game/art/cache.h"

namespace zestivo::art {
namespace {

// Seeds a new stream from the coordinates, so a cell gets the same value however often and in
// whatever order it is asked.
float Hash(int x, int y) { return RandomStream(x * 7919 + y * 104729).Unit(); }

/// Where a point lies within its cell of a unit grid, from -0.5 to 0.5.
Vec2 InCell(Vec2 point) { return glm::fract(point) - 0.5f; }

/// 1 on the middle half of each unit and 0 elsewhere.
float Band(float value, float softness) { return Coverage(std::abs(glm::fract(value) - 0.5f) - 0.25f, softness); }

// Only the two colours are passed as keys, so whatever else shapes a pattern must be fixed in its
// code. Patterns with a single colour pass it twice.
template <class Pattern>
TexturePtr CachedPattern(int size, Color first, Color second, Pattern pattern) {
  return Cached([&] { return PaintTexture(size, pattern); }, first, second);
}

}  // namespace

Bitmap PaintPicture(int size, const std::function<Color(Vec2 uv)>& colorAt) {
  Bitmap bitmap(size, size);
  for (int y = 0; y < size; ++y) {
    // Samples the middle of each pixel: at size 4, the first column is at u = 0.125.
    for (int x = 0; x < size; ++x) bitmap.At(x, y) = colorAt((Vec2(x, y) + 0.5f) / static_cast<float>(size));
    // A large picture takes a while, and a warm-up need not make it in one go.
    if (y % 32 == 31) MayPause();
  }
  return bitmap;
}

TexturePtr PaintTexture(int size, std::function<Color(Vec2 uv)> colorAt, Sampling sampling) {
  // The texture's painter takes over `colorAt`, because it runs after this call has returned.
  return std::make_shared<const Texture>(
      size, size, [size, colorAt = std::move(colorAt)] { return PaintPicture(size, colorAt); }, sampling);
}

float RoundedRectDistance(Vec2 point, Vec2 halfSize, float round) {
  // Measures from a rectangle shrunk by `round`, then takes `round` off again, which bends the
  // corners. The middle of a (0.968, 0.468) tile gives -0.468, the way to its nearest edge.
  const Vec2 beyond = glm::abs(point) - halfSize + round;
  return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - round;
}

float Noise(Vec2 uv, glm::ivec2 cells) {
  const Vec2 point = glm::fract(uv) * Vec2(cells);
  const glm::ivec2 cell(point);
  const Vec2 t = glm::smoothstep(Vec2(0), Vec2(1), point - Vec2(cell));
  // The modulo makes the last cell blend into the first, so the noise tiles: with 4 cells, u = 0.9
  // lies in cell 3 and mixes columns 3 and 0.
  const auto corner = [&](int x, int y) { return Hash((cell.x + x) % cells.x, (cell.y + y) % cells.y); };
  return Lerp(Lerp(corner(0, 0), corner(1, 0), t.x), Lerp(corner(0, 1), corner(1, 1), t.x), t.y);
}

TexturePtr WallTiles(Color tile, Color grout) {
  return CachedPattern(256, tile, grout, [=](Vec2 uv) {
    const int row = static_cast<int>(uv.y * 4);
    // Odd rows shift by half a tile, so one of their tiles is cut by the picture's edge. The `% 2`
    // in its hash gives both halves one shade: in row 1, u = 0.1 is in column 0 and u = 0.9 in
    // column 2, which wraps to 0.
    const Vec2 grid(uv.x * 2 + (row % 2) * 0.5f, uv.y * 4);
    // Tiles are twice as wide as high, and this scaling makes distances equal in both directions,
    // so grout and corners look even.
    const Vec2 point = InCell(grid) * Vec2(2, 1);
    const auto edge = [](Vec2 p) { return RoundedRectDistance(p, {0.968f, 0.468f}, 0.1f); };
    // The bevel catches the light along the upper left and falls into shade along the lower right.
    Color glaze = tile.Lighter(0.12f * Hash(static_cast<int>(grid.x) % 2, row) + 0.07f * point.y);
    glaze = glaze.Lighter(0.45f * (1 - Coverage(edge(point + Vec2(-0.035f, 0.05f)), 0.03f)));
    glaze = glaze.Darker(0.12f * (1 - Coverage(edge(point - Vec2(-0.035f, 0.05f)), 0.03f)));
    return Lerp(grout, glaze, Coverage(edge(point), 0.014f));
  });
}

TexturePtr Checker(Color light, Color dark) {
  return CachedPattern(128, light, dark, [=](Vec2 uv) {
    const Color tile = (uv.x < 0.5f) == (uv.y < 0.5f) ? light : dark;
    const float inside = Coverage(RoundedRectDistance(InCell(uv * 2.0f), Vec2(0.49f), 0.07f), 0.015f);
    return Lerp(light.Lighter(0.35f), tile, inside);
  });
}

TexturePtr Planks(Color wood) {
  return CachedPattern(256, wood, wood, [=](Vec2 uv) {
    const int board = static_cast<int>(uv.x * 4);
    // Shifts each board by 0.37 of its length so that the ends do not line up. A board is four
    // times as long as it is wide, hence the factor on v.
    const Vec2 point = InCell({uv.x * 4, uv.y + board * 0.37f}) * Vec2(1, 4);
    // With 48 cells across and 3 along, the noise stretches into streaks that follow the board.
    const Color grain = wood.Lighter(0.12f * Hash(board, 3) + 0.1f * Noise(uv + Vec2(0, board * 0.3f), {48, 3}));
    return Lerp(wood.Darker(0.22f), grain, Coverage(RoundedRectDistance(point, {0.478f, 1.98f}, 0.07f), 0.018f));
  });
}

TexturePtr Stripes(Color first, Color second) {
  return CachedPattern(64, first, second, [=](Vec2 uv) { return Lerp(first, second, Band(uv.x, 0.012f)); });
}

TexturePtr Gingham(Color cloth, Color stripe) {
  // Averaging the two bands gives three tones: plain cloth, half where one stripe runs, full where
  // two cross.
  return CachedPattern(64, cloth, stripe,
                       [=](Vec2 uv) { return Lerp(cloth, stripe, (Band(uv.x, 0.012f) + Band(uv.y, 0.012f)) / 2); });
}

TexturePtr PolkaDots(Color ground, Color dot) {
  return CachedPattern(128, ground, dot, [=](Vec2 uv) {
    // A second set of dots, half a unit off both ways, sits on the corners, where neighbouring
    // copies complete it.
    const float nearest = std::min(glm::length(InCell(uv)), glm::length(InCell(uv + 0.5f)));
    return Lerp(ground, dot, Coverage(nearest - 0.13f, 0.008f));
  });
}

TexturePtr BeltSlat(Color rubber) {
  return CachedPattern(64, rubber, rubber, [=](Vec2 uv) {
    const float fromMiddle = std::abs(uv.y - 0.5f);
    const Color slat = rubber.Lighter(0.05f * uv.y + 0.1f * SmoothStep(0.84f, 0.92f, uv.y));
    // Leaves a dark strip of 0.04 at either end of v; the strips of neighbouring slats join into
    // one gap.
    return Lerp(rubber.Darker(0.35f), slat, Coverage(fromMiddle - 0.46f, 0.015f));
  });
}

TexturePtr Meadow(Color ground, Color tuft) {
  return CachedPattern(256, ground, tuft, [=](Vec2 uv) {
    const glm::ivec2 cell(uv * 5.0f);
    // Moves each tuft by at most 0.275 from the middle of its cell. A tuft reaches less than 0.17
    // further, so it stays within its cell and no neighbour has to be checked.
    const Vec2 point = InCell(uv * 5.0f) - (Vec2(Hash(cell.x, cell.y), Hash(cell.y, cell.x + 9)) - 0.5f) * 0.55f;
    // Taking the absolute x mirrors one leaning blade into a pair that spreads with y, and the 0.3
    // stretches it along y.
    const Vec2 blade(std::abs(point.x) - 0.05f - point.y * 0.35f, point.y * 0.3f);
    const float patch = 0.3f * SmoothStep(0.4f, 0.65f, Noise(uv, {4, 4}));
    return Lerp(ground, tuft, std::max(patch, Coverage(glm::length(blade) - 0.035f, 0.014f)));
  });
}

}  // namespace zestivo::art
