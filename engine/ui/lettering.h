#pragma once

#include <functional>

#include "engine/render/draw_vertex.h"
#include "engine/render/texture.h"
#include "engine/ui/text_layout.h"

namespace zestivo {

/// The distance-field quads that draw a text, in the layout's units and from back to front: all shadows, all outlines,
/// then all fills, so that no outline cuts into its neighbour.
void ForEachLetterQuad(const TextLayout& layout, const TextStyle& style, float opacity,
                       const std::function<void(const TexturePtr&, const Quad&)>& visit);

}  // namespace zestivo
