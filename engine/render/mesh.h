#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/mesh_data.h"

namespace zestivo {

/// A pose of a mesh, as offsets from each of its vertices.
struct BlendShape {
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
};

/// Finished geometry that any number of nodes share. Drawing uploads it on first use and forgets it when it dies.
class Mesh final : public Object {
 public:
  /// A run of indices drawn with one material: section i uses the renderer's material i.
  struct Section {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  explicit Mesh(const MeshData& data) { Replace({data}); }
  explicit Mesh(const std::vector<MeshData>& sections) { Replace(sections); }

  /// For geometry that changes while it is shown. Drops the blend shapes.
  void Replace(const std::vector<MeshData>& sections);
  /// `posed` has the same vertices, in the same order, in their new places.
  void AddBlendShape(std::string name, const MeshData& posed);

  const MeshData& Data() const { return _data; }
  const std::vector<Section>& Sections() const { return _sections; }
  const std::vector<BlendShape>& BlendShapes() const { return _blendShapes; }
  const Bounds& GetBounds() const { return _bounds; }
  uint32_t Version() const { return _version; }

 private:
  MeshData _data;
  std::vector<Section> _sections;
  std::vector<BlendShape> _blendShapes;
  Bounds _bounds;
  uint32_t _version = 0;
};

using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr MakeMesh(const MeshData& data) { return std::make_shared<const Mesh>(data); }

}  // namespace zestivo
