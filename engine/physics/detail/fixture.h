#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/detail/shape.h"

class btRigidBody;

namespace zestivo::physics {

class Body;
class Obstacle;

enum class Role { Trigger, Scenery, Kinematic, Dynamic };

struct Listener {
  Ref<Component> component;
  ContactListener* hooks;
};

/// A collider's presence in the world, from its enabling to its disabling.
class Fixture {
 public:
  explicit Fixture(Collider& collider);
  ~Fixture();

  /// Null while the collider is not live.
  static Fixture* Of(const Collider& collider) { return collider._fixture.get(); }
  static Volume Measure(const Collider& collider);

  Collider& GetCollider() const { return _collider; }
  /// Counts up in the order of enabling, and is never reused.
  uint64_t Serial() const { return _serial; }
  Role GetRole() const { return _role; }
  Body* GetBody() const { return _body; }
  /// As of the last `Refresh`.
  const Volume& GetVolume() const { return _simulated.volume; }
  /// As of this very moment. Asking has no effect on the simulation.
  const Volume& VolumeNow();
  /// Whether layers and ignored pairs let the two meet.
  bool Meets(const Fixture& other) const;
  /// How far it will go in this step if nothing stops it.
  Vec3 PlannedMotion() const;
  /// What stands for it in the solver; null for a trigger, and while its node's placement is not finite.
  btRigidBody* SolverObject() const;
  const std::vector<Listener>& Listeners() const { return _listeners; }

  /// Reads the node and the collider.
  void Refresh();
  /// Hands what `Refresh` found to the solver.
  void Commit();
  void FinishStep();
  /// Makes the next `Refresh` start from scratch.
  void Invalidate() { _simulated.valid = false; }
  void LeaveBody();

  /// Whether it may touch other things than it did in the previous step.
  bool HasChanged() const { return _changed; }
  void SettleChanges();

 private:
  struct Snapshot {
    Volume volume;
    Vec3 scale = kZero;
    uint32_t nodeVersion = 0;
    uint32_t revision = 0;
    bool valid = false;
  };

  bool IsCurrent(const Snapshot& snapshot) const;
  /// True when the shape is a new one.
  bool Update(Snapshot& snapshot) const;
  void RefreshBody();
  void RefreshListeners();
  Role DueRole() const;

  Collider& _collider;
  Node& _node;
  uint64_t _serial;
  Role _role = Role::Trigger;
  int _layer = kDefaultLayer;
  Body* _body = nullptr;
  std::unique_ptr<Obstacle> _obstacle;
  Snapshot _simulated;
  Snapshot _queried;
  std::vector<Listener> _listeners;
  uint64_t _bodiesRevision = 0;
  uint64_t _listenersRevision = 0;
  bool _reshaped = false;
  bool _moved = false;
  bool _changed = true;
};

}  // namespace zestivo::physics
