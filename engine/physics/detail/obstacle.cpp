/*
 * Keeps a kinematic rigid body in the solver in line with a volume. A jump places it at once,
 * while a travel leaves it standing and gives it the velocity that covers the way in one fixed
 * step. `FinishStep` has to follow the solver's step: it places the body at the goal and clears
 * the velocities.
 */
#include "engine/physics/detail/obstacle.h"

#include <LinearMath/btTransformUtil.h>

#include <utility>

#include "engine/core/time.h"
#include "engine/physics/detail/solver.h"

namespace zestivo::physics {
namespace {

// One step's way at 60 units per second.
constexpr float kLeap = 60 * Time::kFixedStep;

}  // namespace

Obstacle::Obstacle(const Volume& volume) : _volume(volume), _object(0, nullptr, volume.shape.Get()) {
  _object.setCollisionFlags(_object.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  _object.setCenterOfMassTransform(ToBullet(volume.pose));
  Solver::Get().Add(_object);
}

Obstacle::~Obstacle() { Solver::Get().Remove(_object); }

void Obstacle::JumpTo(const Volume& volume) {
  _volume = volume;
  Solver::Get().Place(_object, volume.pose);
}

void Obstacle::TravelTo(const Volume& volume, bool atAnySpeed) {
  const Vec3 motion = volume.pose.position - _volume.pose.position;
  if (!atAnySpeed && glm::length(motion) > kLeap) return JumpTo(volume);

  btVector3 velocity, angularVelocity;
  btTransformUtil::calculateVelocity(_object.getWorldTransform(), ToBullet(volume.pose), Time::kFixedStep, velocity,
                                     angularVelocity);
  _object.setLinearVelocity(velocity);
  _object.setAngularVelocity(angularVelocity);
  // Needs the old bounds, so it comes before `_volume` is replaced.
  Solver::Get().Wake(Swept(_volume.bounds, motion));
  _volume = volume;
  _motion = motion;
  _travelling = true;
}

void Obstacle::FinishStep() {
  // Placing wakes the neighbours, so an obstacle that did not travel is left alone.
  if (!std::exchange(_travelling, false)) return;
  _motion = kZero;
  _object.setLinearVelocity({0, 0, 0});
  _object.setAngularVelocity({0, 0, 0});
  Solver::Get().Place(_object, _volume.pose);
}

}  // namespace zestivo::physics
