#pragma once

#include <memory>

#include "engine/core/current.h"
#include "engine/render/texture.h"

namespace zestivo {

class Camera;
class Window;
namespace gl {
class Compositor;
}

/// The work of one frame, over all passes.
struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int meshesOnDevice = 0;
  int texturesOnDevice = 0;
};

/// Draws the live cameras and screen layers into a window. It only reads the scene, and the game runs without one.
class Renderer : public Current<Renderer> {
 public:
  /// The window must outlive the renderer. Throws `GraphicsError`.
  explicit Renderer(Window& window);
  ~Renderer();

  /// Draws a camera's picture into its target texture now, even when the camera is disabled or inactive: for pictures
  /// that are taken once. Does nothing when there is no renderer.
  static void RenderNow(const Camera& camera);
  /// Draws as `RenderNow` does, and the first time also the looks that every game shares, over the picture, which is
  /// then worth nothing: a driver that compiles a shader for each state the first time it meets it does so now, as
  /// the first level loads, and not in a frame of play.
  static void RehearseNow(const Camera& camera);

  /// Has every frame that draws that camera, one with a backdrop, also lay its picture into `picture` until
  /// `StopMirroring`: a picture of the last frame as `RenderNow` would draw it, at the cost of laying the frame's
  /// picture down twice rather than of drawing the scene again. Does nothing when there is no renderer.
  static void Mirror(const Camera& camera, std::shared_ptr<Texture> picture);
  /// Whether a frame has laid the picture down since `Mirror`.
  static bool StopMirroring();

  /// First the cameras that have a target, then the stack of cameras and layers. `Window::Swap` shows the result.
  void DrawFrame();
  /// Waits until the device has drawn everything, for timing.
  void Finish();
  /// The window's size in pixels.
  glm::ivec2 PixelSize() const;
  /// Of the last `DrawFrame`.
  const RenderStats& Stats() const;
  /// The whole window as the last `DrawFrame` left it. Read it before the swap.
  Bitmap ReadPixels();

 private:
  Window& _window;
  std::unique_ptr<gl::Compositor> _compositor;
};

}  // namespace zestivo
