#pragma once

#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace zestivo {

/// Shows a mesh at its node.
class MeshRenderer final : public Component {
 public:
  struct Settings {
    MeshPtr mesh;
    Material material;
    bool castsShadow = true;  ///< Only opaque materials cast one.
    bool receivesShadow = true;
  };

  explicit MeshRenderer(Settings settings);

  /// The renderers that are live, for the drawing code.
  static Roster<MeshRenderer>& Live();

  const MeshPtr& GetMesh() const { return _mesh; }
  void SetMesh(MeshPtr mesh);

  /// Throws `std::out_of_range` when the mesh has no blend shape of that name.
  int BlendShapeIndex(std::string_view name) const;
  /// 0 is the mesh as built, 1 the full pose.
  float BlendWeight(int index) const { return _blendWeights.at(index); }
  void SetBlendWeight(int index, float weight) { _blendWeights.at(index) = weight; }
  const std::vector<float>& BlendWeights() const { return _blendWeights; }

  /// One for each section of the mesh; sections beyond the list use the last.
  std::vector<Material> Materials;
  bool CastsShadow;
  bool ReceivesShadow;

 private:
  void OnEnable() override { Live().Add(*this); }
  void OnDisable() override { Live().Remove(*this); }

  MeshPtr _mesh;
  std::vector<float> _blendWeights;
};

}  // namespace zestivo
