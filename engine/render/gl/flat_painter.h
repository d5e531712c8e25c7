#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/render/draw_vertex.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/program.h"

namespace zestivo::gl {

/// Draws unlit triangles into the bound framebuffer: widgets, text, particles, the sky.
class FlatPainter {
 public:
  struct Style {
    Mat4 matrix{1};  ///< To clip space.
    Paint paint = Paint::Picture;
    Blend blend = Blend::Alpha;
    bool depthTest = false;
  };

  explicit FlatPainter(Device& device);

  /// `texture` may be null.
  void Draw(std::span<const DrawVertex> vertices, const TexturePtr& texture, const Style& style);

 private:
  /// Compiled when first needed.
  const Program& ProgramFor(bool textured, Paint paint);

  Device& _device;
  std::array<std::optional<Program>, 3> _programs;
  VertexArray _layout;
  Buffer _vertices;
};

}  // namespace zestivo::gl
