/*
 * Passes the 3D rigid body component's calls on to its `physics::Body`. Velocities, forces and
 * torques must get through `Accepts` first, which drops them for a kinematic body or when `IsSane`
 * turns them down. The four force modes are reduced here to two questions: how long the push
 * lasts, and whether mass matters.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/time.h"
#include "engine/physics/detail/body.h"

namespace zestivo {
namespace {

using physics::FromBullet;
using physics::ToBullet;

// Were the fixed step 0.02, a Force of 10 on a mass of 2 would push by 10 * 0.02 / 2 = 0.1, and an
// Impulse of 10 by 10 * 1 / 2 = 5.
float DurationOf(ForceMode mode) {
  return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::kFixedStep : 1;
}

bool DependsOnMass(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }

}  // namespace

RigidBody::RigidBody(const Settings& settings) : Options(settings), _body(std::make_unique<physics::Body>(*this)) {}

RigidBody::~RigidBody() = default;

Vec3 RigidBody::Position() const { return _body->Position(); }

Vec3 RigidBody::Velocity() const {
  return IsKinematic() ? kZero : FromBullet(_body->SolverObject().getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
  if (!Accepts(velocity)) return;
  _body->SolverObject().setLinearVelocity(ToBullet(velocity));
  // A zero velocity leaves a sleeping body asleep.
  if (velocity != kZero) WakeUp();
}

Vec3 RigidBody::AngularVelocity() const {
  return IsKinematic() ? kZero : FromBullet(_body->SolverObject().getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  if (!Accepts(velocity)) return;
  _body->SolverObject().setAngularVelocity(ToBullet(velocity));
  if (velocity != kZero) WakeUp();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (Accepts(force)) _body->Push(force * DurationOf(mode) / (DependsOnMass(mode) ? Mass() : 1), kZero);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  if (!Accepts(torque)) return;
  if (DependsOnMass(mode)) {
    // Not divided by `Mass()`, as resistance to turning also depends on the body's shape.
    _body->Twist(torque * DurationOf(mode));
  } else {
    _body->Push(kZero, torque * DurationOf(mode));
  }
}

// The lower bound keeps the division in `AddForce` away from zero. It comes first in `std::max` so
// that a NaN mass also ends as 1e-4.
float RigidBody::Mass() const { return std::min(std::max(1e-4f, Options.mass), 1e7f); }

bool RigidBody::IsSleeping() const { return _body->IsSimulated() && !_body->IsAwake(); }

void RigidBody::WakeUp() { _body->SolverObject().activate(); }

bool RigidBody::Accepts(Vec3 motion) const { return !IsKinematic() && physics::IsSane(motion); }

void RigidBody::OnEnable() { _body->Enter(); }

void RigidBody::OnDisable() { _body->Leave(); }

}  // namespace zestivo
