#pragma once

#include "game/minigames/pull_the_pin_peppers/bales/levels.h"
#include "game/minigames/pull_the_pin_peppers/bales/money_bale.h"

namespace zestivo::pull_the_pin_peppers::bales {

inline constexpr float kBaleRadius = 0.4f;

/// A strapped brick of notes, ready to fall in the plane z = 0. Its material gives it its colour.
MoneyBale& AddBale(Node& level, Cash cash, Vec2 place);

/// One note, 1 long, for the bursts of the suitcase and the shredder to throw.
MeshPtr NoteMesh();
/// A strip of a shredded note, 1 long.
MeshPtr StripMesh();

}  // namespace zestivo::pull_the_pin_peppers::bales
