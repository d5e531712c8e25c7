#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace zestivo::hot_balls {

/// A ball where the level starts it, in world units.
struct BallSpot {
  Vec2 at;
  bool hot = false;
};

/// A hollow in the ground, cut when the level starts.
struct Cave {
  Vec2 at;
  float diameter = 1.2f;
};

/// One tall level: the ground, centred on x = 0 with its foot at y = 0, above the pot.
struct Layout {
  std::string name;
  int columns = 4;
  int rows = 14;
  float blockSize = 1.6f;
  std::vector<Cave> caves;
  std::vector<BallSpot> balls;

  float Width() const { return static_cast<float>(columns) * blockSize; }
  float Height() const { return static_cast<float>(rows) * blockSize; }
};

/// The levels in their order, one template for each variant.
const std::vector<Layout>& Layouts();

inline constexpr float kBallRadius = 0.3f;
/// The finger's cut. A tunnel one stroke wide lets two balls through side by side: narrower, and a pair wedges
/// across it between the walls.
inline constexpr float kFingerDiameter = 1.5f;
/// How far the finger digs in all before the hand that shows it where stops.
inline constexpr float kHintDig = 3;
/// The pot's mouth, below the ground with a gap, and its floor.
inline constexpr float kPotRim = -1.5f;
inline constexpr float kPotFloor = -3.7f;
inline constexpr float kPotHalfWidth = 1.35f;
/// The camera's distance in front of the ground.
inline constexpr float kCameraDistance = 17;

}  // namespace zestivo::hot_balls
