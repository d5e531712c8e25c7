/*
 * Passes drawing on to the compositor, with the window's size where that is needed. The static
 * calls go through the current renderer and do nothing when there is none, while the others work
 * on their own instance.
 */
#include "engine/render/renderer.h"

#include "engine/core/errors.h"
#include "engine/platform/window.h"
#include "engine/render/gl/compositor.h"

namespace zestivo {

Renderer::Renderer(Window& window) : _window(window), _compositor(std::make_unique<gl::Compositor>()) {}

// Defined here because the header only declares the compositor, and deleting it takes the full
// type.
Renderer::~Renderer() = default;

void Renderer::RenderNow(const Camera& camera) {
  // Tested before `Exists`, so a missing target throws even in a game that runs without a
  // renderer.
  if (!camera.Lens.target) throw NullError("The camera has no target to draw into");
  if (Exists()) Get()._compositor->DrawToTexture(camera);
}

void Renderer::RehearseNow(const Camera& camera) {
  if (!camera.Lens.target) throw NullError("The camera has no target to draw into");
  if (Exists()) Get()._compositor->DrawToTexture(camera, true);
}

void Renderer::Mirror(const Camera& camera, std::shared_ptr<Texture> picture) {
  if (!picture) throw NullError("There is no picture to mirror a camera into");
  if (Exists()) Get()._compositor->Mirror(camera, std::move(picture));
}

bool Renderer::StopMirroring() { return Exists() && Get()._compositor->StopMirroring(); }

void Renderer::DrawFrame() { _compositor->DrawFrame(_window.PixelSize()); }

void Renderer::Finish() { glFinish(); }

glm::ivec2 Renderer::PixelSize() const { return _window.PixelSize(); }

const RenderStats& Renderer::Stats() const { return _compositor->Stats(); }

Bitmap Renderer::ReadPixels() {
  const glm::ivec2 size = _window.PixelSize();
  Bitmap bitmap(size.x, size.y);
  // Framebuffer 0 is the window's own. OpenGL gives the bottom row first.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return bitmap;
}

}  // namespace zestivo
