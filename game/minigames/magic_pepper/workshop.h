#pragma once

#include "engine/scene/node.h"
#include "game/framework/hosting/lighting.h"

namespace zestivo::magic_pepper {

/// The counter behind which the wizard stands: the z of its front, and the height of its top.
inline constexpr float kBackCounterZ = 2.2f;
inline constexpr float kBackCounterTop = 3.1f;

/// Candlelight from the upper left, and a violet sky for the ambient.
LightAndShadowSettings CandleLight();

/// The wizard's workshop: a stone tower room with a moon window, shelves of potions, a bubbling cauldron and candles.
/// The bench's top is at y = 0.
void AddWorkshop(Node& set);

/// The brew bubbles and steams without end.
void AddCauldron(Node& set, Vec3 place);

}  // namespace zestivo::magic_pepper
