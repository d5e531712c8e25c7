#pragma once

#include "engine/render/gl/gl.h"

namespace zestivo::gl {

/// Colour and depth for a camera to draw into, the colour kept as a texture for the picture's edges to be smoothed
/// as it is laid down.
class SceneTarget {
 public:
  SceneTarget();

  /// It never shrinks.
  void GrowTo(glm::ivec2 size);

  glm::ivec2 Size() const { return _size; }
  GLuint GetFramebuffer() const { return _framebuffer; }
  GLuint GetPicture() const { return _color; }

 private:
  glm::ivec2 _size{0};
  Image _color;
  Renderbuffer _depth;
  Framebuffer _framebuffer;
};

}  // namespace zestivo::gl
