#pragma once

#include "game/art/shapes/shape.h"

namespace zestivo::hot_paint {

// Crates that stand on their side, open towards -z. The peppers' faces are at z = 0, centred on the origin.

/// Slatted, with steel corners.
art::Shape WoodenCrate();
/// Moulded, with eight sides.
art::Shape MarketCrate();

}  // namespace zestivo::hot_paint
