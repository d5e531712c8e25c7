#pragma once

#include "engine/render/gl/gl.h"

namespace zestivo::gl {

/// Multisampled colour and depth for a camera to draw into.
/// In software a multisampled pixel is shaded even where it is hidden, so large hidden surfaces are not free.
class SceneTarget {
 public:
  /// It never shrinks.
  void GrowTo(glm::ivec2 size);

  GLuint GetFramebuffer() const { return _framebuffer; }
  /// Averages the samples of `area` into the same pixels of a texture.
  void Resolve(const PixelRect& area, GLuint image);

 private:
  glm::ivec2 _size;
  Renderbuffer _color;
  Renderbuffer _depth;
  Framebuffer _framebuffer;
  Framebuffer _resolved;
};

}  // namespace zestivo::gl
