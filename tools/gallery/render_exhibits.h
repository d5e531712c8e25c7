#pragma once

#include "engine/scene/node.h"

// Plain shapes that show the renderer itself.
namespace zestivo::gallery {

/// Gloss, glow, glass, mirrored and flattened shapes, under the sky.
void BuildMaterials(Node& stage);
/// As much to draw as a typical level, for timing.
void BuildTypicalLoad(Node& stage);

}  // namespace zestivo::gallery
