#pragma once

#include "game/minigames/blend_game/levels.h"

namespace zestivo::blend_game {

/// The food standing up, its bottom at the origin. Blend shape 0, "Whole", is the whole food; without it the food is
/// squashed into a flat round of mash at its top.
MeshPtr FoodMesh(const Food& food);
/// From its bottom to its top.
float FoodHeight(const Food& food);
/// Lying on its side, for the queue on the counter.
MeshPtr WaitingFoodMesh(const Food& food);

}  // namespace zestivo::blend_game
