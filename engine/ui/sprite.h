#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace zestivo {

class VectorArt;

/// The widths of a nine-sliced picture's edges, in the picture's own units.
struct Borders {
  float left = 0;
  float bottom = left;
  float right = left;
  float top = bottom;

  bool operator==(const Borders&) const = default;
};

/// A picture for the interface: vector art or a texture. A cheap value; the empty sprite is a plain white box.
/// Vector art is rasterised when it is first drawn, at the size it is shown, and equal art is shared.
class Sprite {
 public:
  Sprite() = default;
  /// Any texture, render textures included.
  Sprite(TexturePtr texture) : _texture(std::move(texture)) {}
  Sprite(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {}

  /// An SVG file below the assets folder, such as "icons/coin.svg". Throws when it is missing.
  static Sprite Load(std::string_view path);
  /// The root element needs a `viewBox`, or a `width` and a `height`. Throws `FormatError` otherwise.
  static Sprite FromSvg(std::string_view svg);
  /// White and nine-sliced, for tinting. In a rectangle too small for its corners it becomes a pill.
  static Sprite RoundedBox(float radius);
  static Sprite Circle();

  /// The same picture, nine-sliced: its corners keep their size. `{24}` is all round, `{24, 40}` sides and ends.
  Sprite Sliced(Borders borders) const;
  /// For vector art that is about to be shown large: has the raster for drawing it that many units large on a canvas
  /// of the screen's scale made ahead, on another thread (see `VectorArt::Prepare`).
  void Prepare(Vec2 shownSize) const;

  /// In the art's own units or the texture's pixels; zero for the empty sprite.
  Vec2 Size() const;
  const Borders& GetBorders() const { return _borders; }
  const TexturePtr& GetTexture() const { return _texture; }
  VectorArt* Art() const { return _art; }

  explicit operator bool() const { return _art || _texture; }
  bool operator==(const Sprite&) const = default;

 private:
  VectorArt* _art = nullptr;
  TexturePtr _texture;
  Borders _borders;
};

}  // namespace zestivo
