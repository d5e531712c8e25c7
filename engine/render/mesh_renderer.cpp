/*
 * Keeps a renderer's blend weights in step with its mesh: one weight for each shape the mesh has
 * when it is set.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <stdexcept>

namespace zestivo {

MeshRenderer::MeshRenderer(Settings settings)
    : Materials{std::move(settings.material)},
      CastsShadow(settings.castsShadow),
      ReceivesShadow(settings.receivesShadow) {
  SetMesh(std::move(settings.mesh));
}

Roster<MeshRenderer>& MeshRenderer::Live() {
  static Roster<MeshRenderer> live;
  return live;
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
  _mesh = std::move(mesh);
  // Old weights are dropped, as their indices belonged to the former mesh. Shapes should be added
  // before this call to get a weight.
  _blendWeights.assign(_mesh ? _mesh->BlendShapes().size() : 0, 0);
}

int MeshRenderer::BlendShapeIndex(std::string_view name) const {
  // Without a mesh there are no weights, so the null pointer is not followed and the search ends
  // in the throw.
  for (size_t i = 0; i < _blendWeights.size(); ++i) {
    if (_mesh->BlendShapes().at(i).name == name) return static_cast<int>(i);
  }
  throw std::out_of_range("The mesh has no blend shape \"" + std::string(name) + "\"");
}

}  // namespace zestivo
