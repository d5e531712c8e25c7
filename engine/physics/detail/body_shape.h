#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/fixture.h"

namespace zestivo::physics {

/// The solid fixtures of a dynamic body, joined into one shape around their centre of mass.
class BodyShape {
 public:
  BodyShape(const std::vector<Fixture*>& fixtures, const Pose& node);

  btCollisionShape* Get() const { return _whole ? _whole.get() : _parts.front().shape.Get(); }
  /// Where the shape's origin, the centre of mass, is from the body's node.
  const Pose& Frame() const { return _frame; }
  Vec3 Inertia(float mass) const;
  /// Whether the fixture still is where it was joined.
  bool HoldsInPlace(const Fixture& fixture, const Pose& node) const;

 private:
  struct Part {
    uint64_t serial;
    Shape shape;
    Pose fromNode;
  };

  void JoinParts();

  std::vector<Part> _parts;
  std::shared_ptr<btCollisionShape> _whole;  ///< Null for a single part, which needs no joining.
  Pose _frame;
};

}  // namespace zestivo::physics
