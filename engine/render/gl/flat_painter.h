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
    bool textured = false;  ///< With the texture that is bound.
    bool depthTest = false;
  };

  explicit FlatPainter(Device& device);

  void Draw(std::span<const DrawVertex> vertices, const Style& style);
  /// Binds `texture`, which may be null, and draws with it.
  void Draw(std::span<const DrawVertex> vertices, const TexturePtr& texture, Style style);

 private:
  /// Compiled when first needed.
  const Program& ProgramFor(const Style& style);

  Device& _device;
  std::array<std::optional<Program>, 3> _programs;
  VertexArray _layout;
  Buffer _vertices;
};

}  // namespace zestivo::gl
