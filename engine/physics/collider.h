#pragma once

#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/node.h"

namespace zestivo {

class RigidBody;

namespace physics {
class Fixture;
class Shape;
}  // namespace physics

/// Two surfaces that touch use the mean of their frictions and the greater of their bounces.
struct Surface {
  float friction = 0.6f;
  float bounce = 0;

  bool operator==(const Surface&) const = default;
};

/// A shape that follows its node's placement and scale. It is part of the nearest enabled body at or above its node;
/// without one it is scenery, which may still be moved. A trigger reports overlaps and stops nothing.
class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const { return _trigger; }
  void SetTrigger(bool trigger) { Change(_trigger, trigger); }
  Vec3 Center() const { return _center; }
  void SetCenter(Vec3 center) { Change(_center, center); }
  const Surface& GetSurface() const { return _surface; }
  void SetSurface(Surface surface) { _surface = surface; }

  /// Null for scenery.
  RigidBody* Body() const;
  /// Where the node is now; a disabled collider has bounds too.
  Bounds WorldBounds() const;

  /// The two neither collide nor trigger each other, for as long as both exist.
  void IgnoreCollision(Collider& other, bool ignore = true);
  bool Ignores(const Collider& other) const;

 protected:
  Collider(Vec3 center, bool trigger, Surface surface);

  /// Sets a field that the shape depends on.
  template <class T>
  void Change(T& field, const T& value) {
    if (std::exchange(field, value) != value) MarkChanged();
  }
  void MarkChanged() { ++_revision; }

 private:
  friend class physics::Fixture;

  /// The shape around the centre, at that scale of the node.
  virtual physics::Shape MakeShape(Vec3 scale) const = 0;

  void OnEnable() final;
  void OnDisable() final;

  Vec3 _center;
  bool _trigger;
  Surface _surface;
  uint32_t _revision = 0;
  std::vector<Ref<Collider>> _ignored;
  std::unique_ptr<physics::Fixture> _fixture;
};

}  // namespace zestivo
