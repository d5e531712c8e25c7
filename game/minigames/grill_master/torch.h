#pragma once

#include "engine/animation/particle_emitter.h"
#include "engine/scene/node.h"

namespace zestivo::grill_master {

/// A blow torch that stands upright on the node, its nozzle bent towards +z.
struct TorchModel {
  Ref<Node> body;
  Ref<Node> nozzle;  ///< At the mouth, pointing along +z.
};

TorchModel AddTorchModel(Node& parent);

/// The torch's fire, off until it is lit: blue at the mouth, then orange.
ParticleEmitter& AddTorchFlame(Node& nozzle);

/// Sparks that jump off where the fire lands.
ParticleEmitter& AddEmbers(Node& node);

/// Grey smoke that rises off the grill, off until it is started.
ParticleEmitter& AddGrillSmoke(Node& parent, Vec3 position);

}  // namespace zestivo::grill_master
