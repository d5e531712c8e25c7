#pragma once

#include "engine/render/gl/mesh_store.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/renderer.h"

namespace zestivo::gl {

/// What every pass shares.
struct Device {
  static constexpr int kTrianglesPerFlush = 4000;

  const bool software = IsSoftware();
  MeshStore meshes;
  TextureStore textures;
  RenderStats stats;

  void CountDraw(size_t vertices) {
    const int before = stats.triangles;
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(vertices / 3);
    // A software driver's other threads fill pixels only once the triangles have been handed over: in parts this
    // small, they fill the first while this thread works out the rest.
    if (software && stats.triangles / kTrianglesPerFlush != before / kTrianglesPerFlush) glFlush();
  }
};

}  // namespace zestivo::gl
