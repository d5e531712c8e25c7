#include "engine/render/painting/paintable_surface.h"

#include <emmintrin.h>

#include <array>
#include <bit>
#include <span>
#include <stdexcept>

#include "engine/render/painting/tinted_picture.h"

namespace zestivo {
namespace {

/// Rounds up or down by chance, or faint paint would never build up in eight bits.
Rgba8 Blended(Rgba8 under, Rgba8 paint, float opacity, int chance) {
  const int weight = static_cast<int>(opacity * 256);
  under.r += ((paint.r - under.r) * weight + chance) >> 8;
  under.g += ((paint.g - under.g) * weight + chance) >> 8;
  under.b += ((paint.b - under.b) * weight + chance) >> 8;
  return under;
}

bool HasColourOf(Rgba8 pixel, Rgba8 paint) { return pixel.r == paint.r && pixel.g == paint.g && pixel.b == paint.b; }

/// A spot that a dab reaches, with how far inside the dab it lies: 1 at its centre, falling to 0 at its edge.
struct Reached {
  int pixel;
  float inside;
};

/// Finds the spots inside a ball, in order, testing four at a time with the same arithmetic as one at a time. `reached`
/// must have room for all the spots.
size_t SpotsInside(const std::vector<PaintMap::Spot>& spots, Vec3 center, float perSquare, Reached* reached) {
  static_assert(sizeof(PaintMap::Spot) == 4 * sizeof(float));
  const __m128 x = _mm_set1_ps(center.x), y = _mm_set1_ps(center.y), z = _mm_set1_ps(center.z);
  const __m128 one = _mm_set1_ps(1), per = _mm_set1_ps(perSquare);
  size_t count = 0;
  size_t first = 0;
  for (; first + 4 <= spots.size(); first += 4) {
    const auto* row = reinterpret_cast<const float*>(&spots[first]);
    __m128 xs = _mm_loadu_ps(row), ys = _mm_loadu_ps(row + 4), zs = _mm_loadu_ps(row + 8),
           unused = _mm_loadu_ps(row + 12);
    _MM_TRANSPOSE4_PS(xs, ys, zs, unused);
    const __m128 dx = _mm_sub_ps(xs, x), dy = _mm_sub_ps(ys, y), dz = _mm_sub_ps(zs, z);
    const __m128 square = _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
    const __m128 inside = _mm_sub_ps(one, _mm_mul_ps(square, per));
    const int lanes = _mm_movemask_ps(_mm_cmpgt_ps(inside, _mm_setzero_ps()));
    alignas(16) float insides[4];
    _mm_store_ps(insides, inside);
    // Every spot is written and only those inside are kept, as a branch for each would often be guessed wrong.
    for (int lane = 0; lane < 4; ++lane) {
      reached[count] = {spots[first + lane].pixel, insides[lane]};
      count += (lanes >> lane) & 1;
    }
  }
  for (; first < spots.size(); ++first) {
    const Vec3 away = spots[first].position - center;
    const float inside = 1 - glm::dot(away, away) * perSquare;
    if (inside > 0) reached[count++] = {spots[first].pixel, inside};
  }
  return count;
}

/// What one dab lays on one square of the texture.
struct Stroke {
  const TintedPicture& paint;
  const Rgba8* plainPaint;  ///< The paint's own pixels, when they need no tint.
  float opacity;
  int chance;

  /// The chance by which a pixel's blend rounds up, different from pixel to pixel.
  int ChanceAt(int pixel) const { return (chance + pixel * 157) & 255; }
};

/// How much of the paint a spot takes that lies so far inside the dab.
float CoverAt(float opacity, float inside) { return opacity * inside * inside * (3 - 2 * inside); }

/// Blends one spot as `Blended` does, unless it has the paint's colour already.
void PaintOne(const Stroke& stroke, const Reached& spot, Rgba8* pixels) {
  const Rgba8 colour = stroke.paint.At(spot.pixel);
  Rgba8& pixel = pixels[spot.pixel];
  // A pixel already of the paint's colour stays so, however much more is laid on.
  if (HasColourOf(pixel, colour)) return;
  pixel = Blended(pixel, colour, CoverAt(stroke.opacity, spot.inside), stroke.ChanceAt(spot.pixel));
}

/// `PaintOne` for four spots at a time, with the same arithmetic: the products of eight-bit differences and weights of
/// up to 256 are made whole from their low and high sixteen bits.
void PaintFour(const Stroke& stroke, const Reached* spots, Rgba8* pixels) {
  const auto word = [](Rgba8 pixel) { return std::bit_cast<int>(pixel); };
  const auto paintAt = [&](int pixel) { return stroke.plainPaint ? stroke.plainPaint[pixel] : stroke.paint.At(pixel); };
  const int at[4] = {spots[0].pixel, spots[1].pixel, spots[2].pixel, spots[3].pixel};
  // Built from values, not stored and reloaded, which would stall on forwarding four small stores into one load.
  const __m128i unders =
      _mm_setr_epi32(word(pixels[at[0]]), word(pixels[at[1]]), word(pixels[at[2]]), word(pixels[at[3]]));
  const __m128i paints =
      _mm_setr_epi32(word(paintAt(at[0])), word(paintAt(at[1])), word(paintAt(at[2])), word(paintAt(at[3])));
  const __m128i colourBits = _mm_set1_epi32(0x00ffffff);
  const __m128i same = _mm_cmpeq_epi32(_mm_and_si128(_mm_xor_si128(unders, paints), colourBits), _mm_setzero_si128());
  if (_mm_movemask_epi8(same) == 0xffff) return;

  const __m128 insides = _mm_setr_ps(spots[0].inside, spots[1].inside, spots[2].inside, spots[3].inside);
  const __m128 opacity = _mm_set1_ps(stroke.opacity);
  const __m128 cover = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(opacity, insides), insides),
                                  _mm_sub_ps(_mm_set1_ps(3), _mm_mul_ps(_mm_set1_ps(2), insides)));
  const __m128i weights = _mm_andnot_si128(same, _mm_cvttps_epi32(_mm_mul_ps(cover, _mm_set1_ps(256))));
  // Each pixel's weight on its red, green and blue; none on its alpha.
  const __m128i pairs = _mm_unpacklo_epi16(_mm_packs_epi32(weights, weights), _mm_packs_epi32(weights, weights));
  const __m128i colourOnly = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  const __m128i zero = _mm_setzero_si128();
  const __m128i chances =
      _mm_setr_epi32(stroke.ChanceAt(at[0]), stroke.ChanceAt(at[1]), stroke.ChanceAt(at[2]), stroke.ChanceAt(at[3]));

  const auto blendTwo = [&](__m128i under16, __m128i paint16, __m128i weight16, __m128i chanceA, __m128i chanceB) {
    const __m128i difference = _mm_sub_epi16(paint16, under16);
    const __m128i low = _mm_mullo_epi16(difference, weight16), high = _mm_mulhi_epi16(difference, weight16);
    const __m128i a = _mm_srai_epi32(_mm_add_epi32(_mm_unpacklo_epi16(low, high), chanceA), 8);
    const __m128i b = _mm_srai_epi32(_mm_add_epi32(_mm_unpackhi_epi16(low, high), chanceB), 8);
    return _mm_add_epi16(under16, _mm_packs_epi32(a, b));
  };
  const __m128i first = blendTwo(_mm_unpacklo_epi8(unders, zero), _mm_unpacklo_epi8(paints, zero),
                                 _mm_and_si128(_mm_unpacklo_epi32(pairs, pairs), colourOnly),
                                 _mm_shuffle_epi32(chances, _MM_SHUFFLE(0, 0, 0, 0)),
                                 _mm_shuffle_epi32(chances, _MM_SHUFFLE(1, 1, 1, 1)));
  const __m128i second = blendTwo(_mm_unpackhi_epi8(unders, zero), _mm_unpackhi_epi8(paints, zero),
                                  _mm_and_si128(_mm_unpackhi_epi32(pairs, pairs), colourOnly),
                                  _mm_shuffle_epi32(chances, _MM_SHUFFLE(2, 2, 2, 2)),
                                  _mm_shuffle_epi32(chances, _MM_SHUFFLE(3, 3, 3, 3)));
  const __m128i blended = _mm_packus_epi16(first, second);
  pixels[at[0]] = std::bit_cast<Rgba8>(_mm_cvtsi128_si32(blended));
  pixels[at[1]] = std::bit_cast<Rgba8>(_mm_cvtsi128_si32(_mm_shuffle_epi32(blended, _MM_SHUFFLE(1, 1, 1, 1))));
  pixels[at[2]] = std::bit_cast<Rgba8>(_mm_cvtsi128_si32(_mm_shuffle_epi32(blended, _MM_SHUFFLE(2, 2, 2, 2))));
  pixels[at[3]] = std::bit_cast<Rgba8>(_mm_cvtsi128_si32(_mm_shuffle_epi32(blended, _MM_SHUFFLE(3, 3, 3, 3))));
}

}  // namespace

PaintableSurface::PaintableSurface(Settings settings) : _settings(std::move(settings)) {
  const auto& [map, texture] = _settings;
  const auto fits = [&](const Bitmap& bitmap) {
    return bitmap.width == _settings.map->TextureSize() && bitmap.height == bitmap.width;
  };
  if (!map || !texture || !fits(texture->Pixels())) {
    throw std::invalid_argument("A paintable surface needs a map and a texture of the same size");
  }
}

Roster<PaintableSurface>& PaintableSurface::Live() {
  static Roster<PaintableSurface> live;
  return live;
}

void PaintableSurface::Apply(const Dab& dab) {
  const Vec3 center = GetNode().ToLocal(dab.center);
  const float radius = dab.radius / GetNode().WorldScale().x;
  if (!(radius > 0) || std::isinf(radius)) return;
  const TintedPicture paint(dab.texture, dab.color, _settings.texture->Pixels());
  const float opacity = Clamp01(dab.opacity);
  const float perSquare = 1 / (radius * radius);
  std::array<Reached, PaintMap::kMostSpotsInATile> reached;

  for (const PaintMap::Tile& tile : _settings.map->Tiles()) {
    if (glm::distance(center, glm::clamp(center, tile.bounds.min, tile.bounds.max)) >= radius) continue;
    std::vector<Rgba8>& pixels = _settings.texture->EditRows(tile.firstRow, tile.rows).pixels;
    const size_t count = SpotsInside(tile.spots, center, perSquare, reached.data());
    const Stroke stroke{
        .paint = paint, .plainPaint = paint.PlainPixels(), .opacity = opacity, .chance = _grain.Int(0, 256)};
    size_t done = 0;
    for (; done + 4 <= count; done += 4) PaintFour(stroke, &reached[done], pixels.data());
    for (; done < count; ++done) PaintOne(stroke, reached[done], pixels.data());
  }
}

}  // namespace zestivo
