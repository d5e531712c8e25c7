#pragma once

#include "engine/core/math.h"
#include "game/minigames/rolling_pepper/layouts.h"
#include "game/minigames/rolling_pepper/platform_object.h"

namespace zestivo::rolling_pepper {

/// Puts one load on the pallet: its model, a body that rides the pallet, a box around it and what it is. `at` is on
/// the pallet's top.
PlatformObject& AddCargo(Node& pallet, Cargo cargo, Vec3 at, float yaw);

/// The colour that splashes when it is eaten.
Color JuiceOf(Cargo cargo);

/// Makes the meshes of every kind of load.
void MakeCargoMeshes();

}  // namespace zestivo::rolling_pepper
