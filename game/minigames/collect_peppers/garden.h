#pragma once

#include "game/minigames/collect_peppers/field.h"

namespace zestivo::collect_peppers {

enum class GardenStyle {
  Patio,  ///< Flagstones inside a hedge.
  Lawn,   ///< Mown grass inside a picket fence.
};

/// All that is seen of the place: grounds, border, props, the eater's picnic cloth and the falling leaves.
/// Its meshes are kept by style, so each style belongs to one field.
void AddGarden(Node& level, const Field& field, GardenStyle style);

}  // namespace zestivo::collect_peppers
