#pragma once

#include "engine/scene/node.h"
#include "game/minigames/hot_wings/hot_sauce_bottle.h"

namespace zestivo::hot_wings {

/// Gives the node a bottle that pours at the node's place.
HotSauceBottle& AddBottle(Node& node, HotWingsInputManager& input, TimerBehaviour& timer);

}  // namespace zestivo::hot_wings
