#include "engine/render/gl/scene_target.h"

namespace zestivo::gl {
namespace {

constexpr int kSamples = 4;

void Attach(GLenum attachment, const Renderbuffer& buffer, GLenum format, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

void SceneTarget::GrowTo(glm::ivec2 size) {
  size = glm::max(size, _size);
  if (std::exchange(_size, size) == size) return;
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  Attach(GL_COLOR_ATTACHMENT0, _color, GL_RGBA8, size);
  Attach(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24, size);
}

void SceneTarget::Resolve(const PixelRect& area, GLuint image) {
  const glm::ivec2 from = area.origin, to = area.origin + area.size;
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image, 0);
  glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // An attached texture would outlive its deletion.
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

}  // namespace zestivo::gl
