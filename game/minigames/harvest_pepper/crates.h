#pragma once

#include "game/minigames/harvest_pepper/harvest_level_manager.h"

namespace zestivo::harvest_pepper {

inline constexpr float kCrateZ = -3.4f;
inline constexpr float kCrateSpacing = 3.3f;

/// A slatted crate on the floor at (x, kCrateZ), with its colour on a label, the pipe that drops peppers into it and
/// a tick that pops up when it is full, turned to `viewpoint`.
HarvestCrate AddCrate(Node& level, PepperType type, float x, Vec3 viewpoint);

}  // namespace zestivo::harvest_pepper
