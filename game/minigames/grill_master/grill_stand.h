#pragma once

#include "engine/animation/particle_emitter.h"
#include "engine/scene/node.h"
#include "game/framework/hosting/lighting.h"

namespace zestivo::grill_master {

/// Noon on the beach.
LightAndShadowSettings BeachLight();

/// A grill stand on the sand: a shack's wall behind under a striped awning, a deck and the things of a beach day.
void AddGrillStand(Node& set);

struct Grill {
  std::vector<Ref<ParticleEmitter>> smokes;  ///< What the food gives off when it is heated; off until then.
  Ref<Node> needle;                          ///< Of the thermometer, upright at rest; it turns about z.
};

/// The grill, with its coals aglow, centred under its bars.
Grill AddGrill(Node& set);

}  // namespace zestivo::grill_master
