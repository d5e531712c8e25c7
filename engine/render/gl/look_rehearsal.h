#pragma once

#include <vector>

#include "engine/render/gl/flat_painter.h"
#include "engine/render/gl/mesh_painter.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace zestivo::gl {

/// A small piece in each of the looks that the interface and effects share whatever the game: an unlit shape, a
/// see-through picture on an unlit shape, and flat pictures and sparks in the world and on the screen. A software
/// driver compiles a shader for each state it meets, the first time it meets it, which holds that frame up by tens of
/// milliseconds; drawing these as the first level loads has it compile them then.
class LookRehearsal {
 public:
  LookRehearsal();

  /// Into the bound framebuffer. The pieces cover the whole view, so that nothing culls them.
  void Draw(MeshPainter& meshes, FlatPainter& flat, const Mat4& viewProjection) const;

 private:
  MeshPtr _quad;
  TexturePtr _picture;
  std::vector<Material> _materials;
};

}  // namespace zestivo::gl
