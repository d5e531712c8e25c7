#pragma once

#include <array>

#include "engine/animation/keyframes.h"
#include "engine/render/frame_geometry.h"

namespace zestivo {

/// How a trail looks. Its curves run from the head at 0 to the tail at 1.
struct TrailStyle {
  float seconds = 0.3f;  ///< How far back in time it reaches.
  float width = 0.2f;
  Curve taper = {{0, 0.3f}, {0.12f, 1, Ease::OutQuad}, {1, 0}};
  Gradient color = kWhite;
  WorldBrush brush;  ///< A texture's u runs along the trail.
};

/// The recent path of a point, in fixed memory.
class Ribbon {
 public:
  /// Moves the head, `step` seconds after the last time, and forgets what is older than `seconds`.
  void Follow(Vec3 head, float step, float seconds);
  void Clear() { _count = 0; }

  /// As a band that faces the camera. `toWorld` places the path.
  void Draw(FrameGeometry& geometry, const TrailStyle& style, const Mat4& toWorld, float scale, Color tint) const;

 private:
  static constexpr int kCapacity = 24;

  struct Point {
    Vec3 position;
    float age;
  };

  std::array<Point, kCapacity> _points{};  ///< The head first.
  int _count = 0;
};

}  // namespace zestivo
