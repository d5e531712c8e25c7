#pragma once

#include "engine/scene/node.h"
#include "game/art/shapes/shape.h"
#include "game/minigames/peppermeter/levels.h"

namespace zestivo::peppermeter {

/// The far edge of the counter; the challenger sits behind it.
inline constexpr float kCounterBack = 3.6f;

/// A roadside diner's chili-challenge counter: the formica top, its chrome edge, and the wall behind with the hall of
/// flame, a pie case and jars of pickled peppers.
void AddDiner(Node& level, const Layout& layout);

/// The boards, plates and baskets that the food rests on.
void AddCrockery(Node& level, const Layout& layout);

/// A tall glass of milk with a straw, centred on its grip: for when the heat is too much.
art::Shape MilkGlass();

/// A swirl of about 1.1 across, resting on y = 0.
art::Shape Poop();

}  // namespace zestivo::peppermeter
