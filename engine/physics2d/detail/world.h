#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/core/current.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigid_body_2d.h"

namespace zestivo::physics2d {

/// The live flat bodies and colliders, each in the order they were enabled, and the running of a step over them.
class World final : public Current<World>, b2ContactListener, b2ContactFilter {
 public:
  World();
  ~World() override;

  b2World& Solver() { return _solver; }

  void Add(RigidBody2D& body);
  void Remove(RigidBody2D& body);
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  /// Takes over the node's placement.
  static void Teleport(RigidBody2D& body);

  void Step();
  void Interpolate();

 private:
  struct Event {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool trigger;
    bool begins;
    Vec2 point;
    Vec2 normal;  ///< From a towards b.
  };

  void BeginContact(b2Contact* contact) override { Record(*contact, true); }
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void Record(b2Contact& contact, bool begins);

  void ReadBodies();
  void RefreshColliders();
  void Refresh(Collider2D& collider);
  void Rebuild(Collider2D& collider, b2Body& body);
  void WriteBodies();
  void Deliver();

  b2World _solver{b2Vec2(0, -9.81f)};
  std::vector<RigidBody2D*> _bodies;
  std::vector<Collider2D*> _colliders;
  std::vector<Event> _events;
  uint64_t _bodiesRevision = 1;
  bool _stepping = false;
};

}  // namespace zestivo::physics2d
