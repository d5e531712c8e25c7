#pragma once

#include "engine/render/gl/flat_painter.h"
#include "engine/render/gl/look_rehearsal.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/sight.h"

namespace zestivo::gl {

/// Draws one camera's picture: shadows, opaque things from near to far, the sky, transparent things from far to near.
class CameraPass {
 public:
  CameraPass(Device& device, FlatPainter& flat) : _flat(flat), _meshes(device) {}

  /// Fills the bottom left `size` pixels of a framebuffer, and returns the part that holds the picture. Only a camera
  /// that lies over others on the screen leaves some out, or all.
  std::optional<PixelRect> Draw(const Camera& camera, GLuint framebuffer, glm::ivec2 size);
  /// Draws the camera's picture as `Draw` does and, the first time, the looks that every game shares over it.
  void Rehearse(const Camera& camera, GLuint framebuffer, glm::ivec2 size);
  void DropDead() { _shadowFits.DropDead(); }

 private:
  /// Fills the viewport behind whatever depth it holds.
  void DrawSky(const Sky& sky);
  void PrepareLight(const Camera& camera);
  void DrawRun(const FrameGeometry::Run& run);

  FlatPainter& _flat;
  MeshPainter _meshes;
  ShadowMap _shadowMap;
  ObjectCache<ShadowFit> _shadowFits;
  Sight _sight;
  bool _hasRehearsedSharedLooks = false;
};

}  // namespace zestivo::gl
