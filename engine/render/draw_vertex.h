#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace zestivo {

/// How unlit geometry reads its texture.
enum class Paint {
  /// The texture times the vertex colour; without a texture, the colour alone.
  Picture,
  /// The texture's alpha is a signed distance: 0.5 on the edge, more inside. For text that is sharp at any size.
  DistanceField,
};

/// A corner of unlit geometry, on the screen or in the world. Colours and textures have straight alpha; the renderer
/// premultiplies them, so filtering leaves no dark fringe.
struct DrawVertex {
  Vec3 position;  ///< On the screen: logical units, and z is 0.
  Vec2 uv;
  Rgba8 color;

  // For distance fields. Widths are in the field's own values, and their sum stays below 0.5.
  Rgba8 outlineColor;
  float outlineWidth = 0;
  float boldness = 0;  ///< Moves the edge outwards.
};

/// Corners in order round the rim, either way.
using Quad = std::array<DrawVertex, 4>;

inline std::array<DrawVertex, 6> TrianglesOf(const Quad& quad) {
  return {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
}

inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

/// `style` at the four corners of `area`, starting bottom left and going up.
inline Quad MakeQuad(const Rect& area, const Rect& uv, const DrawVertex& style) {
  Quad quad;
  for (int i = 0; i < 4; ++i) {
    const glm::bvec2 far(i >= 2, i == 1 || i == 2);
    quad[i] = style;
    quad[i].position = Vec3(glm::mix(area.min, area.max, far), 0);
    quad[i].uv = glm::mix(uv.min, uv.max, far);
  }
  return quad;
}

}  // namespace zestivo
