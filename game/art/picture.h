#pragma once

#include <functional>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace zestivo::art {

/// Builds a model of any size under the node, to be seen from -z.
using ModelBuilder = std::function<void(Node&)>;

/// A child with the model centred on it, scaled so that the longer of its width and height is `size`.
Node& AddFittedModel(Node& parent, const ModelBuilder& build, float size);

/// A square picture of the model on a transparent ground, in the house light, with the model's lowest point on the
/// bottom of a model of size 1 fitted in the picture. No other camera may see `layer`.
/// Without graphics the texture stays empty.
TexturePtr TakePicture(const ModelBuilder& build, int pixels, int layer);

}  // namespace zestivo::art
