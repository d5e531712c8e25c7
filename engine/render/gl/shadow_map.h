#pragma once

#include "engine/render/gl/mesh_painter.h"

namespace zestivo::gl {

/// The depth of the scene as the sun sees it. It stays bound to `kShadowUnit`.
class ShadowMap {
 public:
  static constexpr int kTexels = 768;

  ShadowMap();

  void Draw(ShadowFit& fit, MeshPainter& painter);

 private:
  Image _depth;
  Framebuffer _framebuffer;
};

}  // namespace zestivo::gl
