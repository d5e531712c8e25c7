#include "engine/render/painting/change_counter.h"

#include <numeric>

#include "engine/core/errors.h"
#include "engine/render/painting/tinted_picture.h"

namespace zestivo {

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
  int count = 0;
  for (int pixel = first; pixel < end; ++pixel) {
    const Rgba8 a = painted.pixels[pixel];
    const Rgba8 b = reference.At(pixel);
    count += std::max(std::abs(a.r - b.r), std::max(std::abs(a.g - b.g), std::abs(a.b - b.b))) > limit;
  }
  return count;
}

}  // namespace zestivo
