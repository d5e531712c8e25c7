#pragma once

#include "game/minigames/collect_peppers/field.h"

namespace zestivo::collect_peppers {

/// A windy rooftop terrace: a deck of boards inside planters, the tiled roof round it, chimneys, bunting in the wind,
/// the eater's striped rug and leaves blowing past. Its meshes are kept for one field.
void AddTerrace(Node& level, const Field& field);

}  // namespace zestivo::collect_peppers
