#pragma once

#include <optional>
#include <stdexcept>

#include "engine/render/texture.h"

namespace zestivo {

/// A colour times a texture, if there is one, read pixel for pixel beside a canvas. The texture must outlive it.
class TintedPicture {
 public:
  /// Throws `std::invalid_argument` for a texture of another size than the canvas.
  TintedPicture(const TexturePtr& texture, Color tint, const Bitmap& canvas) : _tint(tint), _isPlain(tint == kWhite) {
    if (!texture) return;
    const Bitmap& picture = texture->Pixels();
    if (picture.width != canvas.width || picture.height != canvas.height) {
      throw std::invalid_argument("A texture to paint with or compare with must have the size of the painted one");
    }
    _pixels = picture.pixels.data();
  }

  Rgba8 At(int pixel) const {
    if (!_pixels) return _tint;
    return _isPlain ? _pixels[pixel] : Rgba8(_pixels[pixel].ToColor() * _tint.ToColor());
  }
  /// The texture's own pixels, when the tint leaves them as they are.
  const Rgba8* PlainPixels() const { return _isPlain ? _pixels : nullptr; }
  /// The tint, when there is no texture.
  std::optional<Rgba8> OneColour() const { return _pixels ? std::nullopt : std::optional(_tint); }

 private:
  const Rgba8* _pixels = nullptr;
  Rgba8 _tint;
  bool _isPlain;
};

}  // namespace zestivo
