#pragma once

#include "engine/animation/particle_emitter.h"
#include "engine/scene/node.h"
#include "game/framework/hosting/lighting.h"

namespace zestivo::grill_master {

/// Noon on the beach.
LightAndShadowSettings BeachLight();

/// A grill stand on the sand: a shack's wall behind under a striped awning, a deck and the things of a beach day.
void AddGrillStand(Node& set);

/// The grill, with its coals aglow, centred under its bars. Returns the smoke that the food gives off when it is
/// heated.
std::vector<Ref<ParticleEmitter>> AddGrill(Node& set);

}  // namespace zestivo::grill_master
