#pragma once

#include "engine/animation/particle_emitter.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/hot_paint/levels.h"

namespace zestivo::hot_paint {

/// Its nozzle is at the origin and points along +z. Material 1 is the label, which faces -z.
MeshRenderer& AddSprayCan(Node& parent, const NodeSettings& placement);

TexturePtr LabelOf(const Layout& layout);

/// A cone of mist along the new node's +z, switched off.
ParticleEmitter& AddMist(Node& nozzle);

}  // namespace zestivo::hot_paint
