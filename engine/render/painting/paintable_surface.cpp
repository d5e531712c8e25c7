#include "engine/render/painting/paintable_surface.h"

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

  for (const PaintMap::Tile& tile : _settings.map->Tiles()) {
    if (glm::distance(center, glm::clamp(center, tile.bounds.min, tile.bounds.max)) >= radius) continue;
    std::vector<Rgba8>& pixels = _settings.texture->EditRows(tile.firstRow, tile.rows).pixels;
    const int chance = _grain.Int(0, 256);
    for (const auto& [position, pixel] : tile.spots) {
      const float inside = 1 - glm::dot(position - center, position - center) * perSquare;
      if (!(inside > 0)) continue;
      // A pixel already of the paint's colour stays so, however much more is laid on.
      const Rgba8 colour = paint.At(pixel);
      if (HasColourOf(pixels[pixel], colour)) continue;
      const float cover = opacity * inside * inside * (3 - 2 * inside);
      pixels[pixel] = Blended(pixels[pixel], colour, cover, (chance + pixel * 157) & 255);
    }
  }
}

}  // namespace zestivo
