#pragma once

#include "engine/scene/node.h"
#include "game/minigames/throw_halo/levels.h"

namespace zestivo::throw_halo {

/// The desert, its sky and the village of that place. None of it has a collider.
void AddFiesta(Node& level, Place place);

}  // namespace zestivo::throw_halo
