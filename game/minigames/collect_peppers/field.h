#pragma once

#include <vector>

#include "game/minigames/collect_peppers/collect_leaves_broom_mover.h"

namespace zestivo::collect_peppers {

// The ground plan. A point (x, y) of it lies at (x, kGround, y) in the world, and the eater is towards +y.

inline constexpr float kGround = CollectLeavesBroomMover::kPlaneHeight;
/// The goal begins where the hollow of a broom that has been pushed all the way up lies wholly inside it.
inline constexpr float kGoalLine = CollectLeavesBroomMover::kFarthestZ - 2.6f;
inline constexpr float kIslandRadius = 1.6f;

inline constexpr int kFenceLayer = 11;
inline constexpr int kBristleLayer = 12;
inline constexpr int kBumperLayer = 13;

struct Field {
  std::vector<Vec2> outline;  ///< Convex, anticlockwise from above, and with no corner too tight for the broom.
  std::vector<Vec2> islands;
};

constexpr Vec3 OnGround(Vec2 point, float height = 0) { return {point.x, kGround + height, point.y}; }

/// The floor, the low walls, and the border behind, beneath and high above them that catches whatever gets out.
void AddFieldColliders(Node& level, const Field& field, CollectLeavesBaseMagnet& goal);

}  // namespace zestivo::collect_peppers
