#include "engine/render/painting/change_counter.h"

#include <bit>
#include <numeric>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/errors.h"
#include "engine/render/painting/tinted_picture.h"

namespace zestivo {
namespace {

bool Differs(Rgba8 a, Rgba8 b, int limit) {
  return (std::abs(a.r - b.r) > limit) | (std::abs(a.g - b.g) > limit) | (std::abs(a.b - b.b) > limit);
}

/// Among the pixels from `first` up to `end`, those that differ from the reference at the same place, or from its
/// first pixel for a `step` of 0.
int CountDiffering(const Rgba8* painted, const Rgba8* reference, int step, int first, int end, int limit) {
  int pixel = first;
  int count = 0;
#if defined(__SSE2__)
  // Four pixels at a time: a channel differs where neither saturated difference is within the limit.
  if (limit >= 0 && limit < 255) {
    const __m128i within = _mm_set1_epi8(static_cast<char>(limit));
    const __m128i colourChannels = _mm_set1_epi32(0x00FFFFFF);
    const __m128i one = _mm_set1_epi32(static_cast<int>(std::bit_cast<uint32_t>(reference[0])));
    __m128i differing = _mm_setzero_si128();
    for (; pixel + 4 <= end; pixel += 4) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(painted + pixel));
      const __m128i b = step ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(reference + pixel)) : one;
      const __m128i apart = _mm_or_si128(_mm_subs_epu8(a, b), _mm_subs_epu8(b, a));
      const __m128i close = _mm_cmpeq_epi8(_mm_min_epu8(apart, within), apart);
      const __m128i far = _mm_andnot_si128(close, colourChannels);
      // All ones, that is minus one, in each pixel with a channel too far.
      differing =
          _mm_sub_epi32(differing, _mm_xor_si128(_mm_cmpeq_epi32(far, _mm_setzero_si128()), _mm_set1_epi32(-1)));
    }
    alignas(16) int lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), differing);
    count = lanes[0] + lanes[1] + lanes[2] + lanes[3];
  }
#endif
  for (; pixel < end; ++pixel) count += Differs(painted[pixel], reference[pixel * step], limit);
  return count;
}

}  // namespace

ChangeCounter::ChangeCounter(Settings settings) : _settings(std::move(settings)) {
  if (!_settings.texture || _settings.texture->IsRenderTexture()) throw NullError("There are no pixels to count");
  _countOfRow.resize(_settings.texture->Height());
}

void ChangeCounter::SetReference(TexturePtr reference) {
  _settings.reference = std::move(reference);
  _countedVersion.reset();
}

int ChangeCounter::Count() const {
  const Texture& texture = *_settings.texture;
  for (int row = 0; row < texture.Height(); ++row) {
    if (_countedVersion && !texture.RowChangedSince(row, *_countedVersion)) continue;
    _countOfRow[row] = CountPixels(row * texture.Width(), (row + 1) * texture.Width());
  }
  _countedVersion = texture.Version();
  return std::reduce(_countOfRow.begin(), _countOfRow.end());
}

bool ChangeCounter::DiffersAt(Vec2 uv) const {
  const Vec2 size(_settings.texture->Width(), _settings.texture->Height());
  const glm::ivec2 at(glm::clamp(uv * size, Vec2(0), size - 1.0f));
  const int pixel = at.y * _settings.texture->Width() + at.x;
  return CountPixels(pixel, pixel + 1) > 0;
}

int ChangeCounter::CountPixels(int first, int end) const {
  const Bitmap& painted = _settings.texture->Pixels();
  const TintedPicture reference(_settings.reference, _settings.color, painted);
  const int limit = static_cast<int>(_settings.threshold * 255);
  const Rgba8* const pixels = painted.pixels.data();
  // The common references, a plain picture or one colour, in loops of their own: this runs over whole rows in frames
  // of play.
  if (const Rgba8* const plain = reference.PlainPixels()) return CountDiffering(pixels, plain, 1, first, end, limit);
  if (const std::optional<Rgba8> colour = reference.OneColour()) {
    return CountDiffering(pixels, &*colour, 0, first, end, limit);
  }
  int count = 0;
  for (int pixel = first; pixel < end; ++pixel) count += Differs(pixels[pixel], reference.At(pixel), limit);
  return count;
}

}  // namespace zestivo
