/*
 * Wraps the state changes that the passes share. They act on whatever is bound at the time, and
 * their settings last until something changes them, so each drawing routine sets what it needs.
 */
#include "engine/render/gl/gl.h"

#include <cstring>

namespace zestivo::gl {
namespace {

bool Mentions(GLenum property, const char* text) {
  const auto* value = reinterpret_cast<const char*>(glGetString(property));
  return value && std::strstr(value, text);
}

}  // namespace

// Rounds outward: of 101 pixels, the part from 0.25 to 0.5 runs from 25 to 51. A part that is
// outside or back to front comes out with a size of 0.
PixelRect PixelRect::Part(Vec2 min, Vec2 max) const {
  const glm::ivec2 from = glm::floor(glm::clamp(min, 0.0f, 1.0f) * Vec2(size));
  const glm::ivec2 to = glm::ceil(glm::clamp(max, 0.0f, 1.0f) * Vec2(size));
  return {origin + from, glm::max(to - from, 0)};
}

void DrawTo(GLuint framebuffer, const PixelRect& viewport) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
  glDisable(GL_SCISSOR_TEST);
}

void SetScissor(const PixelRect& area) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.origin.x, area.origin.y, area.size.x, area.size.y);
}

void Clear(Color color) {
  // Clearing depth obeys the depth mask, which `SetBlend` turns off for all but opaque drawing.
  glDepthMask(GL_TRUE);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SetBlend(Blend blend) {
  SetEnabled(GL_BLEND, blend != Blend::Opaque);
  // The source is already multiplied by its alpha, so it is taken whole; with an alpha of 0 it is
  // simply added.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(blend == Blend::Opaque);
}

void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE || type == GL_BYTE, stride,
                        reinterpret_cast<const void*>(offset));
}

void SetSampling(Sampling sampling) {
  const GLint near = sampling.smooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, near);
  // Mipmaps bring smooth filtering with them whatever `smooth` says. Without them the filter must
  // not name any, since a texture that lacks its levels cannot be sampled properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : near);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

bool IsSoftware() { return Mentions(GL_RENDERER, "llvmpipe") || Mentions(GL_RENDERER, "softpipe"); }

bool HasExtension(const char* name) { return Mentions(GL_EXTENSIONS, name); }

}  // namespace zestivo::gl
