#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace zestivo {

class RigidBody2D;

namespace physics2d {
class World;
}

/// A flat shape in its node's x-y plane that follows the node's placement and scale. It is part of the nearest enabled
/// flat body at or above its node; without one it is scenery, which may still be moved. A trigger reports overlaps and
/// stops nothing.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool IsTrigger() const { return _trigger; }
  void SetTrigger(bool trigger) { Change(_trigger, trigger); }
  const Surface& GetSurface() const { return _surface; }
  void SetSurface(Surface surface) { Change(_surface, surface); }

  /// Null for scenery, and until the next step for a collider that was just enabled.
  RigidBody2D* Body() const;

 protected:
  Collider2D(bool trigger, Surface surface) : _trigger(trigger), _surface(surface) {}

  /// Sets a field that the shape depends on; the shape is made again before the next step.
  template <class T>
  void Change(T& field, const T& value) {
    if (!(std::exchange(field, value) == value)) MarkChanged();
  }
  void MarkChanged() { _changed = true; }

 private:
  friend class physics2d::World;

  /// Adds the shape to the body, with `toBody` taking points of the node's space to the body's.
  virtual void MakeFixtures(b2Body& body, const Mat4& toBody, const b2FixtureDef& definition) const = 0;

  void OnEnable() override;
  void OnDisable() override;

  bool _trigger;
  Surface _surface;
  bool _changed = true;

  // Kept by the world.
  std::vector<b2Fixture*> _fixtures;
  b2Body* _attachedTo = nullptr;
  b2Body* _ownBody = nullptr;  ///< Scenery's own body.
  RigidBody2D* _rigidBody = nullptr;
  uint64_t _bodiesRevision = 0;
  uint32_t _nodeVersion = 0;
  Mat4 _toBody{1};
};

class CircleCollider2D final : public Collider2D {
 public:
  struct Settings {
    float radius = 0.5f;
    Vec2 center{0};
    bool trigger = false;
    Surface surface;
  };

  explicit CircleCollider2D(const Settings& settings)
      : Collider2D(settings.trigger, settings.surface), _radius(settings.radius), _center(settings.center) {}

  float Radius() const { return _radius; }
  void SetRadius(float radius) { Change(_radius, radius); }

 private:
  void MakeFixtures(b2Body& body, const Mat4& toBody, const b2FixtureDef& definition) const override;

  float _radius;
  Vec2 _center;
};

class BoxCollider2D final : public Collider2D {
 public:
  struct Settings {
    Vec2 size{1};
    Vec2 center{0};
    bool trigger = false;
    Surface surface;
  };

  explicit BoxCollider2D(const Settings& settings)
      : Collider2D(settings.trigger, settings.surface), _size(settings.size), _center(settings.center) {}

  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) { Change(_size, size); }

 private:
  void MakeFixtures(b2Body& body, const Mat4& toBody, const b2FixtureDef& definition) const override;

  Vec2 _size;
  Vec2 _center;
};

/// A line of segments through points, open at both ends, that things touch from either side. Points closer together
/// than a twentieth of a millimetre are taken as one.
class EdgeCollider2D final : public Collider2D {
 public:
  struct Settings {
    std::vector<Vec2> points;
    bool trigger = false;
    Surface surface;
  };

  explicit EdgeCollider2D(Settings settings)
      : Collider2D(settings.trigger, settings.surface), _points(std::move(settings.points)) {}

  const std::vector<Vec2>& Points() const { return _points; }
  /// Wakes whatever rests on the old line or the new one.
  void SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    MarkChanged();
  }

 private:
  void MakeFixtures(b2Body& body, const Mat4& toBody, const b2FixtureDef& definition) const override;

  std::vector<Vec2> _points;
};

}  // namespace zestivo
