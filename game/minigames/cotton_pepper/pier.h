#pragma once

#include "engine/scene/node.h"
#include "game/framework/hosting/lighting.h"

namespace zestivo::cotton_pepper {

/// A bright morning by the sea.
LightAndShadowSettings SeasideLight();

/// The stall at the end of the pier: planks, a railing over the sea, a lighthouse, the awning and the stall's wares.
/// The cart with the machine stands at the origin.
void AddPier(Node& set);

}  // namespace zestivo::cotton_pepper
