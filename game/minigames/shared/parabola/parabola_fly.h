#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/minigames/shared/parabola/parabola_3d.h"

namespace zestivo {

/// A chain of arcs through the active nodes below a root, taken in the order of their names as text. Every three points
/// make an arc, and neighbouring arcs share an end.
class ParabolaFly {
 public:
  static constexpr float kSpeed = 10;

  /// Throws `std::invalid_argument` for an even number of points.
  explicit ParabolaFly(const Node& root);

  /// Fits the arcs to where the points are now.
  void RefreshTransforms();
  /// A time beyond the duration continues the last arc.
  Vec3 GetPositionAtTime(float seconds) const;
  int GetParabolaIndexAtTime(float seconds) const { return Locate(seconds).arc; }
  float GetDuration() const { return _completeDuration; }

  std::vector<Ref<Node>> Points;

 private:
  struct Place {
    int arc = 0;
    float seconds = 0;
  };

  Place Locate(float seconds) const;

  std::vector<Parabola3D> _parabolas;
  std::vector<float> _partDuration;
  float _completeDuration = 0;
};

}  // namespace zestivo
