#pragma once

#include "engine/scene/node.h"
#include "game/minigames/hot_paint/levels.h"

namespace zestivo::hot_paint {

/// A street artist's corner: pavement at y = 0, a painted wall behind, a pallet for the crate, and tins all about.
void AddStreet(Node& set, const Layout& layout);

}  // namespace zestivo::hot_paint
