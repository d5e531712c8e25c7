#pragma once

#include <vector>

#include "engine/physics/detail/fixture.h"

namespace zestivo::physics {

/// Before a step: tells the solver what continuous and kinematic bodies are about to run into.
void ExpectFastTouches(const std::vector<Fixture*>& fixtures);

/// After a step: stops any body that went right through scenery, as one that was hit hard during the step may.
void UndoTunnelling(const std::vector<Fixture*>& fixtures);

/// Whether a continuous body carried `mover` through `trigger` within the last step.
bool PassedThrough(const Fixture& mover, const Fixture& trigger);

}  // namespace zestivo::physics
