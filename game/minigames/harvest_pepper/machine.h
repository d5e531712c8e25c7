#pragma once

#include "game/minigames/harvest_pepper/harvest_vacuum_controller.h"

namespace zestivo::harvest_pepper {

/// The head hangs at this height, and reaches this far below and above it.
inline constexpr float kHeadHeight = 2.4f;
inline constexpr float kReachRadius = 0.95f;
inline constexpr float kReachBelow = 2.0f;

/// The head's bounds over the ground plan: x within `kReachX`, and y from `kNearestY` to `kFarthestY`.
inline constexpr float kReachX = 6;
inline constexpr float kNearestY = -1.5f;
inline constexpr float kFarthestY = 11.5f;

/// The gantry over the bed, with its trolley, its hose and the vacuum head at the end.
HarvestVacuumController& AddVacuum(Node& root, HarvestInputController& input);

}  // namespace zestivo::harvest_pepper
