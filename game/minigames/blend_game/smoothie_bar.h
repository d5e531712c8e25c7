#pragma once

#include "game/minigames/blend_game/levels.h"

namespace zestivo::blend_game {

/// Where the queue of foods waits on the counter, in front of the blender.
inline constexpr Vec3 kTrayCenter{0, 0, -2.35f};

/// The counter, the wall and its dressing: everything that stands still.
void AddSmoothieBar(Node& stage, const Decor& decor);

}  // namespace zestivo::blend_game
