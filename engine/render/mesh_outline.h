#pragma once

#include "engine/render/mesh.h"

namespace zestivo {

/// Indices of few triangles that stay within about `tolerance` of a section's shape. They ignore seams of colour and
/// normal, so they are good for a shadow only.
std::vector<uint32_t> OutlineIndices(const Mesh& mesh, Mesh::Section section, float tolerance);

}  // namespace zestivo
