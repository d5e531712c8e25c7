#pragma once

#include <vector>

#include "game/minigames/harvest_pepper/harvest_pepper_behaviour.h"
#include "game/minigames/harvest_pepper/harvest_plant_behaviour.h"
#include "game/minigames/harvest_pepper/levels.h"

namespace zestivo::harvest_pepper {

/// A leafy plant in the bed, with its peppers hanging from a stalk that bends. Adds the peppers to `peppers`.
HarvestPlantBehaviour& AddPlant(Node& level, const Plant& plant, std::vector<Ref<HarvestPepperBehaviour>>& peppers);

}  // namespace zestivo::harvest_pepper
