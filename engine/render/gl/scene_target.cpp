/*
 * Reallocates a camera's colour texture and depth buffer only when a larger size is asked for.
 */
#include "engine/render/gl/scene_target.h"

namespace zestivo::gl {

SceneTarget::SceneTarget() {
  glBindTexture(GL_TEXTURE_2D, _color);
  SetSampling({.repeat = false, .smooth = true, .mipmaps = false});
}

void SceneTarget::GrowTo(glm::ivec2 size) {
  // Each side grows separately: 800x600 asked for 600x700 becomes 800x700.
  size = glm::max(size, _size);
  if (std::exchange(_size, size) == size) return;
  glBindTexture(GL_TEXTURE_2D, _color);
  // New storage starts with undefined contents, so growing loses the picture drawn so far.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);

  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
}

}  // namespace zestivo::gl
