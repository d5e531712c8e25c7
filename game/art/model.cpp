/*
 * Adds child nodes that carry a mesh renderer and returns them for further setup. AddTrim goes
 * through AddModel, so both place and draw their mesh alike.
 */
#include "game/art/model.h"

namespace zestivo::art {

Node& AddModel(Node& parent, std::string name, MeshPtr mesh, const NodeSettings& placement, Material material) {
  Node& node = parent.AddChild(std::move(name), placement);
  node.Add<MeshRenderer>({.mesh = std::move(mesh), .material = std::move(material)});
  return node;
}

Node& AddTrim(Node& parent, std::string name, MeshPtr mesh, const NodeSettings& placement, Material material) {
  Node& node = AddModel(parent, std::move(name), std::move(mesh), placement, std::move(material));
  // Small decorations would add shadow draws for little effect.
  node.Get<MeshRenderer>().CastsShadow = false;
  return node;
}

Material Glass(Color tint, float opacity) {
  // The opacity only shows because blending is set to Alpha along with it.
  return {.color = tint.WithAlpha(opacity), .glow = 0.3f, .blend = Blend::Alpha};
}

}  // namespace zestivo::art
