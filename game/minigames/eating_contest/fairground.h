#pragma once

#include "engine/scene/node.h"
#include "game/minigames/eating_contest/levels.h"

namespace zestivo::eating_contest {

/// Where things stand in a level, with the front pair of the queue at the origin, the table's top at y = 0 and the
/// table running towards the camera along -z.
inline constexpr Vec3 kEaterSeat{0, 2.05f, 2.4f};
inline constexpr float kEaterScale = 1.32f;
inline constexpr float kTableWidth = 5.6f;
inline constexpr float kTableNear = -13;
inline constexpr float kTableFar = 3.2f;

/// The county fair's contest stage: boards, a striped tent with fairy lights and bunting, the crowd behind a rope, and
/// the long table with its plates.
void AddFairground(Node& level, const Layout& layout);

/// Where a pepper that was passed over is swept off to, beside the table and out of sight.
Vec3 OutOfScene(TrueDirection side);

}  // namespace zestivo::eating_contest
