#pragma once

#include "engine/animation/particle_emitter.h"
#include "engine/render/mesh_renderer.h"

namespace zestivo::pepper_ninja {

// The blender stands at the origin of its node. Heights are in its own space.
inline constexpr float kJarTop = 2.35f;

struct BlenderModel {
  Ref<Node> shell;                         ///< All that is seen, to be squashed.
  Ref<MeshRenderer> salsa;                 ///< Blend shape 0 fills it halfway, and shape 1 the rest of the way.
  Ref<Node> mouth;                         ///< Just inside the rim.
  std::vector<Ref<ParticleEmitter>> cuts;  ///< Splashes over the rim, which play once each.
};

/// A steel base with a glass jar, open at the top, and the salsa inside.
BlenderModel AddBlenderModel(Node& node);

}  // namespace zestivo::pepper_ninja
