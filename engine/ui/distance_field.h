#pragma once

#include <span>

#include "engine/render/texture.h"

namespace zestivo {

/// A straight piece of a closed outline, in pixels.
struct OutlineEdge {
  Vec2 from;
  Vec2 to;
};

/// White, with each pixel's distance to the outline in its alpha: 0.5 on the outline, 0 at `reach` pixels outside and 1
/// as far inside. What is inside follows the non-zero winding rule.
Bitmap MakeDistanceField(std::span<const OutlineEdge> edges, glm::ivec2 size, float reach);

/// Makes the holes that a shape encloses shallower, from the alpha `from` down. An outline thicker than that then fills
/// them whole, where it would have left a pinhole.
void FlattenHoles(Bitmap& field, uint8_t from);

}  // namespace zestivo
