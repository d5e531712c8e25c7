#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace zestivo {

/// Colour and gloss live in the vertices, so a model of many colours and finishes is still one draw.
struct Vertex {
  Vec3 position;
  Vec3 normal = kUp;
  Vec2 uv;
  Rgba8 color;
  float gloss = 0.5f;  ///< 0 is matte; 1 has the full highlight and rim of a glossy toy.
};

/// Triangles being built or edited. For a triangle a, b, c the front is the side that cross(b - a, c - a) points to,
/// which is clockwise on screen.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  void Append(const MeshData& other);
  /// Moves positions and normals. A mirroring matrix keeps the fronts outside.
  void Transform(const Mat4& matrix);
  /// Gives each vertex the area-weighted normal of its triangles.
  void RecalculateNormals();
  Bounds ComputeBounds() const;
  size_t TriangleCount() const { return indices.size() / 3; }
};

/// The same shape in about `triangles` triangles, keeping a subset of the vertices as they are.
MeshData Simplified(const MeshData& mesh, size_t triangles);

}  // namespace zestivo
