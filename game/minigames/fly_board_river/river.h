#pragma once

#include "engine/animation/spline.h"
#include "game/framework/hosting/lighting.h"
#include "game/minigames/fly_board_river/levels.h"

namespace zestivo::fly_board_river {

/// What a ride sets in the parts that every ride shares.
struct RideParts {
  Ref<Spline> course;
  Ref<SplineFollower> rider;
  Ref<SplineFollower> camera;
  Ref<Node> finishParticle;
};

/// Lays the river of `rides[index]` under `level`: its course, banks, hoops, obstacles and finish, and the riders'
/// places at the start.
void BuildRide(Node& level, int index, const RideParts& parts);

LightAndShadowSettings RiverLight();

}  // namespace zestivo::fly_board_river
