/*
 * Edits triangle lists in place and makes reduced copies of them. The methods read indices in
 * threes and keep to one winding, on which the direction of the normals depends.
 */
#include "engine/render/mesh_data.h"

#include <meshoptimizer.h>

namespace zestivo {

void MeshData::Append(const MeshData& other) {
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  // The added indices counted from 0 in their own list; after 4 existing vertices, 0, 1, 2 become
  // 4, 5, 6.
  for (const uint32_t index : other.indices) indices.push_back(first + index);
}

void MeshData::Transform(const Mat4& matrix) {
  const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
  // The sign of the determinant: negative when the matrix turns the shape inside out.
  const bool mirrors = glm::dot(glm::cross(x, y), z) < 0;
  // Cofactors keep normals perpendicular under uneven scale and need no inverse: a scale of (2, 1,
  // 1) gives (1, 2, 2) on the diagonal.
  const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
  for (Vertex& vertex : vertices) {
    vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
    // In a mirror the cofactors also flip the normal, which the minus undoes: under a scale of
    // (-1, 1, 1), normal +x becomes -x, as it should.
    vertex.normal = Normalized(cofactors * (mirrors ? -vertex.normal : vertex.normal));
  }
  if (!mirrors) return;
  // Swapping two corners restores the winding that the mirror reversed.
  for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

void MeshData::RecalculateNormals() {
  for (Vertex& vertex : vertices) vertex.normal = kZero;
  for (size_t i = 0; i < indices.size(); i += 3) {
    Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    // Left unnormalized: its length is twice the triangle's area, which is what weights the sum.
    const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
  }
  // A sum of zero, as for a vertex in no triangle, has no direction to normalize.
  for (Vertex& vertex : vertices) vertex.normal = vertex.normal == kZero ? kUp : Normalized(vertex.normal);
}

Bounds MeshData::ComputeBounds() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

MeshData Simplified(const MeshData& mesh, size_t triangles) {
  // This also returns an empty mesh before its first vertex is touched below.
  if (mesh.TriangleCount() <= triangles) return mesh;
  constexpr float kMaxRelativeError = 0.03f;
  MeshData result = mesh;
  // The output needs room for the full index count, hence the copy. The error limit may stop the
  // simplifier before it reaches the target.
  result.indices.resize(meshopt_simplify(result.indices.data(), mesh.indices.data(), mesh.indices.size(),
                                         &mesh.vertices[0].position.x, mesh.vertices.size(), sizeof(Vertex),
                                         triangles * 3, kMaxRelativeError, 0, nullptr));
  meshopt_optimizeVertexCache(result.indices.data(), result.indices.data(), result.indices.size(),
                              result.vertices.size());
  // Comes last, as it orders the vertices by their use in the final indices, renumbers those and
  // drops vertices no longer used.
  result.vertices.resize(meshopt_optimizeVertexFetch(result.vertices.data(), result.indices.data(),
                                                     result.indices.size(), mesh.vertices.data(), mesh.vertices.size(),
                                                     sizeof(Vertex)));
  return result;
}

}  // namespace zestivo
