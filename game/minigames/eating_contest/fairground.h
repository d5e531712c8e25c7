#pragma once

#include "engine/scene/node.h"
#include "game/minigames/eating_contest/levels.h"

namespace zestivo::eating_contest {

/// Where things stand in a level, with the front pair of the queue at the origin, the table's top at y = 0 and the
/// table running towards the camera along -z.
inline constexpr Vec3 kEaterSeat{0, 2.25f, 2.5f};
inline constexpr float kEaterScale = 1.45f;
inline constexpr float kTableWidth = 5.6f;
inline constexpr float kTableNear = -13;
inline constexpr float kTableFar = 3.2f;

/// The county fair's contest stage: sky, lawn, striped tent, banner, crowd and the long table with its plates.
void AddFairground(Node& level, const Layout& layout);

/// A pepper that goes out of the scene lands in a bucket beside the table: where the bucket stands.
Vec3 BucketPlace(TrueDirection side);

}  // namespace zestivo::eating_contest
