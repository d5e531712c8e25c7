#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/detail/shape.h"

namespace zestivo::physics {

/// A solid in the solver that nothing can push: scenery, or a collider of a kinematic body.
/// Whatever it does, it wakes the bodies around it.
class Obstacle {
 public:
  explicit Obstacle(const Volume& volume);
  ~Obstacle();

  /// It is simply there, and what it now overlaps is eased out of it.
  void JumpTo(const Volume& volume);
  /// It gets there during the coming step, pushing and carrying. A leap counts as a jump unless `atAnySpeed`.
  void TravelTo(const Volume& volume, bool atAnySpeed);
  void FinishStep();

  Vec3 PlannedMotion() const { return _motion; }
  btRigidBody& SolverObject() { return _object; }

 private:
  Volume _volume;
  btRigidBody _object;
  Vec3 _motion = kZero;
  bool _travelling = false;
};

}  // namespace zestivo::physics
