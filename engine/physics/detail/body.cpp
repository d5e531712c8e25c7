/*
 * Runs one body through a physics step. Pushes and twists gather until `PrepareStep` hands them to
 * the Bullet object together with changed options, shape or placement; `FinishStep` then reads the
 * result back. Poses here are the node's, while the solver works at the centre of mass, so
 * `_shape.Frame()` converts between the two.
 */
#include "engine/physics/detail/body.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/detail/solver.h"
#include "engine/physics/detail/world.h"
#include "engine/physics/physics.h"

namespace zestivo::physics {
namespace {

constexpr float kStep = Time::kFixedStep;
constexpr float kMaxSpeed = 5000;
constexpr float kFastestRest = 0.14f;

Vec3 FreeAxes(Axes frozen) { return {!frozen.x, !frozen.y, !frozen.z}; }

// Dividing slows the velocity without ever reversing it, however strong the damping: a product of
// 1 halves it.
Vec3 Damped(Vec3 velocity, float damping) { return velocity / (1 + std::max(0.0f, damping) * kStep); }

}  // namespace

Body::Body(RigidBody& owner) : _owner(owner), _object(1, nullptr, _shape.Get()) {}

void Body::Enter() { World::Get().Add(*this); }

void Body::Leave() {
  while (!_fixtures.empty()) _fixtures.back()->LeaveBody();
  Withdraw();
  World::Get().Remove(*this);
}

void Body::Attach(Fixture& fixture) { _fixtures.push_back(&fixture); }

void Body::Detach(Fixture& fixture) {
  std::erase(_fixtures, &fixture);
  // Fixtures in other roles are not part of the body's shape, so losing one needs no rebuild.
  _reshaped |= fixture.GetRole() == Role::Dynamic;
}

Vec3 Body::PlannedMotion() const { return IsAwake() ? FromBullet(_object.getLinearVelocity()) * kStep : kZero; }

void Body::Push(Vec3 velocityChange, Vec3 angularVelocityChange) {
  _push += velocityChange;
  _spin += angularVelocityChange;
}

void Body::Twist(Vec3 angularImpulse) { _twist += angularImpulse; }

void Body::PrepareStep() {
  // A kinematic body is kept out of the solver, and pushes it has gathered are dropped.
  if (Options().kinematic) return Withdraw();
  if (!IsSimulated() || _reshaped) {
    Rebuild();
  } else if (_teleported) {
    // `Rebuild` places the object itself, so this is needed only when the shape stays.
    Solver::Get().Place(_object, _current * _shape.Frame());
  }
  _teleported = false;
  if (_applied != Options()) ApplyOptions();
  // Must come before the test below, or a sleeping body would not react to a push.
  if (_push != kZero || _spin != kZero || _twist != kZero) _object.activate();
  if (!IsAwake()) return;

  // Needs the inertia of the current shape and options, hence its place after `Rebuild` and
  // `ApplyOptions`.
  const Vec3 twisted = FromBullet(_object.getInvInertiaTensorWorld() * ToBullet(std::exchange(_twist, kZero)));
  const Vec3 velocity = FromBullet(_object.getLinearVelocity()) + std::exchange(_push, kZero);
  const Vec3 spin = FromBullet(_object.getAngularVelocity()) + std::exchange(_spin, kZero) + twisted;
  const RigidBody::Settings& options = Options();
  // Damping, frozen axes and the limit apply to the pushes too, as these were already added.
  _object.setLinearVelocity(
      ToBullet(Limited(Damped(velocity, options.damping) * FreeAxes(options.frozenPosition), kMaxSpeed)));
  _object.setAngularVelocity(ToBullet(
      Limited(Damped(spin, options.angularDamping) * FreeAxes(options.frozenRotation), options.maxAngularSpeed)));
}

void Body::FinishStep() {
  _previous = _current;
  _lastMotion = kZero;
  if (!IsAwake()) return;
  const Pose before = _current * _shape.Frame();
  const Pose after = FromBullet(_object.getWorldTransform());
  // An unusable result is discarded: `_current` keeps the last good pose and the body starts again
  // from rest.
  if (!IsSane(after)) return Withdraw();
  _lastMotion = after.position - before.position;
  _current = after * _shape.Frame().Inverse();
  // Exactly, where the trip through the solver would leave rounding.
  if (Options().frozenRotation == kAllAxes) _current = _previous.MovedBy(_lastMotion);
}

// With a fraction of 0.25, a motion of 4 gives back 3 and `_lastMotion` becomes 1. Only velocity
// against the normal is removed, so a body already moving away keeps its speed. `_teleported`
// makes the next step move the solver's object as well.
void Body::StopShort(float fraction, Vec3 normal) {
  _current.position -= _lastMotion * (1 - fraction);
  _lastMotion *= fraction;
  _teleported = true;
  const Vec3 velocity = FromBullet(_object.getLinearVelocity());
  _object.setLinearVelocity(ToBullet(velocity - normal * std::min(0.0f, glm::dot(velocity, normal))));
}

void Body::Rebuild() {
  // The object leaves the solver before its old shape is replaced, and returns once shape,
  // placement and mass agree.
  if (IsSimulated()) Solver::Get().Remove(_object);
  _shape = BodyShape(_fixtures, _shown);
  _reshaped = false;
  _object.setCollisionShape(_shape.Get());
  _object.setCenterOfMassTransform(ToBullet(_current * _shape.Frame()));
  ApplyOptions();
  Solver::Get().Add(_object);
}

void Body::ApplyOptions() {
  _applied = Options();
  const float mass = _owner.Mass();
  // The solver does not know that a pinned body gives no way, so it is told that the body is very heavy.
  const float weight = _applied.frozenPosition == kAllAxes ? mass * 1000 : mass;
  _object.setMassProps(weight, ToBullet(_shape.Inertia(mass)));
  _object.updateInertiaTensor();
  _object.setLinearFactor(ToBullet(FreeAxes(_applied.frozenPosition)));
  _object.setAngularFactor(ToBullet(FreeAxes(_applied.frozenRotation)));
  // Follows `setMassProps` because Bullet turns this acceleration into a force using the mass set
  // at that time.
  _object.setGravity(ToBullet(_applied.useGravity ? kGravity * _applied.gravityScale : kZero));
  // Treats the threshold as energy per unit of mass: 0.005 gives a speed of 0.1, and from 0.0098
  // upwards the cap of 0.14 holds.
  const float restSpeed = std::min(kFastestRest, std::sqrt(2 * std::max(0.0f, _applied.sleepThreshold)));
  _object.setSleepingThresholds(restSpeed, restSpeed * 3);
  _object.activate();
}

void Body::Withdraw() {
  if (IsSimulated()) Solver::Get().Remove(_object);
  _object.setLinearVelocity({0, 0, 0});
  _object.setAngularVelocity({0, 0, 0});
  _push = _spin = _twist = kZero;
}

}  // namespace zestivo::physics
