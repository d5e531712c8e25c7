#pragma once

#include "engine/scene/node.h"
#include "game/framework/hosting/lighting.h"

namespace zestivo::hot_wings {

/// The evening light, for a set that is turned to face a camera looking along -z.
LightAndShadowSettings EveningLight();

/// The table, whose top is at y = 0, and the garden behind it towards +z.
void AddBackyard(Node& set);

}  // namespace zestivo::hot_wings
