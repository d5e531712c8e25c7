#pragma once

#include <optional>

#include "engine/render/mesh.h"

namespace zestivo {

struct MeshHalves {
  MeshPtr upper;  ///< On the side that the plane's normal points to.
  MeshPtr lower;
};

/// Cuts a mesh of closed shells into two closed halves, or gives nothing when the plane does not pass through it.
/// Each half has the mesh's sections, and then one for the cut face, on which every separate piece shows the whole
/// texture. Blend shapes are dropped.
std::optional<MeshHalves> SliceMesh(const Mesh& mesh, const Plane& plane);

}  // namespace zestivo
