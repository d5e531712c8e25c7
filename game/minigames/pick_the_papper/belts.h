#pragma once

#include "game/minigames/pick_the_papper/levels.h"
#include "game/minigames/pick_the_papper/pick_the_pepper_level_data.h"

namespace zestivo::pick_the_papper {

/// A running belt with its plates, which go round for ever. Their items are added to `level`.
void AddBelt(Node& set, const Belt& belt, const Decor& decor, PickThePepperLevelData& level);

}  // namespace zestivo::pick_the_papper
