#pragma once

#include "engine/scene/node.h"

namespace zestivo::harvest_pepper {

/// The glasshouse around the bed: tiled floor, raised soil bed, glass walls in white frames, shelves of pots, and
/// the rails of the gantry overhead. Shared by every layout.
void AddGreenhouse(Node& root);

}  // namespace zestivo::harvest_pepper
