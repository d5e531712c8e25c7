#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/scene_target.h"

namespace zestivo::gl {

/// Lays a camera's picture into the viewport with its stair-stepped edges smoothed. It finds an edge by the contrast of
/// neighbouring pixels, follows it to its ends, and shades each pixel by how far the true edge crosses it; what is
/// smaller than a pixel is blended with its surroundings. In software this costs a fraction of drawing with several
/// samples a pixel.
class EdgeSmoother {
 public:
  explicit EdgeSmoother(Device& device);

  /// `area` is the part of the picture to lay down, out of the `size` pixels at the target's bottom left that fill
  /// the viewport. Only `Blend::Opaque` and `Blend::Alpha` are meant.
  void Draw(const SceneTarget& target, const PixelRect& area, glm::ivec2 size, Blend blend);

 private:
  Device& _device;
  Program _program;
  VertexArray _layout;
};

}  // namespace zestivo::gl
