/*
 * Joins sections into the single vertex and index list of a mesh, and stores poses as offsets from
 * those vertices. Replace has to run before AddBlendShape, since it clears the shapes and sets the
 * vertices that offsets are measured from.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

namespace zestivo {

void Mesh::Replace(const std::vector<MeshData>& sections) {
  _data = {};
  _sections.clear();
  _blendShapes.clear();
  // A mesh is kept for long, so it holds no room to grow.
  size_t vertices = 0, indices = 0;
  for (const MeshData& section : sections) {
    vertices += section.vertices.size();
    indices += section.indices.size();
  }
  _data.vertices.reserve(vertices);
  _data.indices.reserve(indices);
  for (const MeshData& section : sections) {
    // Recorded before the append, while the index count is still the section's start: sections of
    // 6 and 9 indices give {0, 6} and {6, 9}.
    _sections.push_back({static_cast<uint32_t>(_data.indices.size()), static_cast<uint32_t>(section.indices.size())});
    _data.Append(section);
  }
  _bounds = _data.ComputeBounds();
  ++_version;
}

void Mesh::AddBlendShape(std::string name, const MeshData& posed) {
  if (posed.vertices.size() != _data.vertices.size()) {
    throw std::invalid_argument("The blend shape \"" + name + "\" has other vertices than its mesh");
  }
  BlendShape& shape = _blendShapes.emplace_back(BlendShape{std::move(name)});
  shape.positions.reserve(posed.vertices.size());
  shape.normals.reserve(posed.vertices.size());
  for (size_t i = 0; i < posed.vertices.size(); ++i) {
    shape.positions.push_back(posed.vertices[i].position - _data.vertices[i].position);
    shape.normals.push_back(posed.vertices[i].normal - _data.vertices[i].normal);
    // The bounds take in the full pose, so a single shape at a weight from 0 to 1 stays within
    // them.
    _bounds.Include(posed.vertices[i].position);
  }
}

}  // namespace zestivo
