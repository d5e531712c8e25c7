#pragma once

#include <set>
#include <utility>

#include "engine/render/mesh_data.h"

namespace zestivo {

/// From one vertex to another.
using Edge = std::pair<uint32_t, uint32_t>;

/// Fills a flat outline, whose edges run the way those of a triangle facing `normal` do.
MeshData BuildCutFace(std::multiset<Edge> outline, const std::vector<Vertex>& vertices, Vec3 normal);

}  // namespace zestivo
