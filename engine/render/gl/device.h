#pragma once

#include "engine/render/gl/mesh_store.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/renderer.h"

namespace zestivo::gl {

/// What every pass shares.
struct Device {
  MeshStore meshes;
  TextureStore textures;
  RenderStats stats;

  void CountDraw(size_t vertices) {
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(vertices / 3);
  }
};

}  // namespace zestivo::gl
