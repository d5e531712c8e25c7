#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/camera_pass.h"
#include "engine/render/gl/edge_smoother.h"

namespace zestivo::gl {

/// Puts a frame together in the window from the stack of cameras and screen layers.
class Compositor {
 public:
  void DrawFrame(glm::ivec2 windowPixels);
  /// With `rehearses`, through `CameraPass::Rehearse`, and the first time it also lays a picture down on the screen
  /// both ways that cameras are, for the frame's own drawing to cover: the driver compiles those states then.
  void DrawToTexture(const Camera& camera, bool rehearses = false);
  /// See `Renderer::Mirror`.
  void Mirror(const Camera& camera, std::shared_ptr<Texture> picture) { _mirror = {&camera, std::move(picture)}; }
  bool StopMirroring() { return std::exchange(_mirror, {}).isLaidDown; }
  const RenderStats& Stats() const { return _device.stats; }

 private:
  /// One of `camera` and `layer` is set.
  struct Level {
    int order = 0;
    const Camera* camera = nullptr;
    ScreenLayer* layer = nullptr;
    DrawList* list = nullptr;
  };

  struct Mirroring {
    const Camera* camera = nullptr;  ///< Only compared.
    std::shared_ptr<Texture> picture;
    bool isLaidDown = false;
  };

  /// Smooths the picture in the scene target, `size` pixels at its bottom left, into a texture.
  void LayInto(const Texture& texture, glm::ivec2 size);
  /// Drops the device's copies of what is gone or has not been drawn for a while.
  void DropDead();
  /// Drops only the copies of what is gone.
  void KeepAll();
  /// From the bottom up, starting with the highest level that hides all below it; `hidesCameras` tells whether that
  /// level hides a camera.
  std::vector<Level> VisibleStack(bool& hidesCameras);
  /// The size of a camera's picture on the screen, before it is laid down.
  glm::ivec2 ScenePixels() const;
  void DrawCamera(const Camera& camera);
  void DrawLayer(const DrawList& list);

  Device _device;
  FlatPainter _flat{_device};
  CameraPass _cameraPass{_device, _flat};
  EdgeSmoother _smoother{_device};
  bool _hasRehearsedLayingDown = false;
  SceneTarget _target;              ///< Every camera draws into its corner and is laid down at once, so one serves all.
  Framebuffer _pictureFramebuffer;  ///< For a camera that draws into a texture.
  std::vector<DrawList> _lists;
  PixelRect _screen;
  Mirroring _mirror;
};

}  // namespace zestivo::gl
