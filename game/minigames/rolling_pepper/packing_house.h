#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "game/minigames/rolling_pepper/ground_trigger.h"

namespace zestivo::rolling_pepper {

/// The pepper packing house: its floor and corrugated wall, the doorway with its strip curtain, crates and sacks of
/// peppers, and lamps. Paler than the line.
void AddPackingHouse(Node& root);

/// The line of wooden rollers on its frame, with an animator on each roller that turns it while its speed is 1.
std::vector<Ref<Animator>> AddRollerLine(Node& root);

/// The rail across the line that the taster's tub hangs from, and the plough under it that turns missed items off
/// the pallet.
void AddRailAndPlough(Node& root);

/// The floor beside and below the line, where fallen items vanish.
GroundTrigger& AddGround(Node& root);

/// Makes the meshes of the set.
void MakeSetMeshes();

}  // namespace zestivo::rolling_pepper
