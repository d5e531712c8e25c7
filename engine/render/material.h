#pragma once

#include "engine/render/texture.h"

namespace zestivo {

enum class Blend { Opaque, Alpha, Additive };

/// How a surface is shaded. A plain value: copy it and change it freely. Colour and gloss multiply the vertices' own.
/// Renderers with the same mesh and materials that differ only in `color` and `glow` are drawn together.
struct Material {
  Color color = kWhite;
  TexturePtr texture;
  Vec2 uvScale{1, 1};
  Vec2 uvOffset{0, 0};
  float gloss = 1;
  float glow = 0;  ///< How far the surface shows its own colour whatever the light, from 0 to 1.
  Blend blend = Blend::Opaque;
  bool lit = true;
  bool doubleSided = false;

  bool operator==(const Material&) const = default;
};

}  // namespace zestivo
