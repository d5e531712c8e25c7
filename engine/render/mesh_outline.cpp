/*
 * Reduces one section of a mesh to a coarse set of triangles. Corners at equal positions are
 * merged first, then the used vertices are packed, simplified and mapped back, so the result still
 * indexes the mesh's own vertices.
 */
#include "engine/render/mesh_outline.h"

#include <meshoptimizer.h>

namespace zestivo {

std::vector<uint32_t> OutlineIndices(const Mesh& mesh, Mesh::Section section, float tolerance) {
  constexpr float kMaxRelativeError = 0.03f;
  const std::vector<Vertex>& vertices = mesh.Data().vertices;
  std::vector<uint32_t> indices(section.indexCount);
  // Compares only the position bytes of each vertex, so twins that differ in normal, colour or uv
  // share one index.
  meshopt_generateShadowIndexBuffer(indices.data(), &mesh.Data().indices[section.firstIndex], indices.size(),
                                    &vertices[0].position, vertices.size(), sizeof(Vec3), sizeof(Vertex));

  // The simplifier takes even an unused twin of a vertex for a seam, so it is shown the used ones alone.
  constexpr uint32_t kUnused = ~0u;
  // One maps mesh index to packed index, the other back: indices 7, 9, 7 become 0, 1, 0 with
  // `original` {7, 9}.
  std::vector<uint32_t> compact(vertices.size(), kUnused), original;
  std::vector<Vec3> positions;
  for (uint32_t& index : indices) {
    if (compact[index] == kUnused) {
      compact[index] = original.size();
      original.push_back(index);
      positions.push_back(vertices[index].position);
    }
    index = compact[index];
  }

  const float extent = meshopt_simplifyScale(&positions[0].x, positions.size(), sizeof(Vec3));
  // With a target of 0 triangles, the error alone ends the work. It is relative to the extent: at
  // extent 10, a tolerance of 0.1 gives 0.01, while 1 is capped at 0.03.
  indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &positions[0].x, positions.size(),
                                  sizeof(Vec3), 0, std::min(tolerance / extent, kMaxRelativeError), 0, nullptr));
  for (uint32_t& index : indices) index = original[index];
  return indices;
}

}  // namespace zestivo
