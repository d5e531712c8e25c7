#pragma once

#include <vector>

#include "engine/core/math.h"

namespace zestivo::fly_board_river {

/// Every place on a ride is given by how far down the river it lies and where it stands across the rider's reach:
/// x to the right and y up from the ride's height, as the drag moves the rider's target.
inline constexpr float kRideHeight = 3.2f;  ///< Of the rider's rig above the water.
inline constexpr float kRiverWidth = 26;
inline constexpr float kShore = kRiverWidth / 2;
/// How far behind the rider the camera's follower rides.
inline constexpr float kCameraLag = 15;

enum class Hazard {
  Rock,    ///< A boulder: over it or round it.
  Raft,    ///< Crates lashed together, low on the water: over it or round it.
  Bridge,  ///< A footbridge from bank to bank: under its deck, or over its rails.
};

struct Obstacle {
  float along;
  Hazard kind;
  float x = 0;
};

/// A hoop over a pepper buoy. `at` is where the rider's target must be to fly through its middle.
struct Gate {
  float along;
  Vec2 at;
};

enum class Banks { Meadow, Orchard, Canyon };

struct Ride {
  /// The river's middle line, (x, z) at the ride's height.
  std::vector<Vec2> course;
  int speed;
  Banks banks;
  float startAlong;
  float finishAlong;
  std::vector<Gate> gates;
  std::vector<Obstacle> obstacles;
};

/// Each level's river, in the order of the level records.
const std::vector<Ride>& Rides();

/// The size of an obstacle's trigger volume, and its middle, in the river's frame at its place.
struct HazardBox {
  Vec3 center;
  Vec3 size;
};
HazardBox BoxOf(const Obstacle& obstacle);

}  // namespace zestivo::fly_board_river
