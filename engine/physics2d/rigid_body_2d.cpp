/*
 * Connects the flat body component to its Box2D body. The world creates `_body` on enabling and
 * destroys it on disabling; without it, readings fall back to the node's position or to zero, and
 * velocities and forces are dropped. Angular velocity is in degrees here and in radians in the
 * solver.
 */
#include "engine/physics2d/rigid_body_2d.h"

#include "engine/physics2d/detail/world.h"

namespace zestivo {
namespace {

b2Vec2 ToSolver(Vec2 vector) { return {vector.x, vector.y}; }
Vec2 FromSolver(b2Vec2 vector) { return {vector.x, vector.y}; }

}  // namespace

RigidBody2D::~RigidBody2D() = default;

void RigidBody2D::OnEnable() { physics2d::World::Get().Add(*this); }

void RigidBody2D::OnDisable() { physics2d::World::Get().Remove(*this); }

Vec2 RigidBody2D::Position() const { return _body ? FromSolver(_body->GetPosition()) : Vec2(GetNode().Position()); }

Vec2 RigidBody2D::Velocity() const { return _body ? FromSolver(_body->GetLinearVelocity()) : Vec2(0); }

void RigidBody2D::SetVelocity(Vec2 velocity) {
  // A value that is not finite would spread through the solver into the node's position.
  if (_body && std::isfinite(velocity.x) && std::isfinite(velocity.y)) _body->SetLinearVelocity(ToSolver(velocity));
}

float RigidBody2D::AngularVelocity() const { return _body ? Degrees(_body->GetAngularVelocity()) : 0; }

void RigidBody2D::SetAngularVelocity(float degreesPerSecond) {
  if (_body && std::isfinite(degreesPerSecond)) _body->SetAngularVelocity(Radians(degreesPerSecond));
}

void RigidBody2D::AddForce(Vec2 force, ForceMode mode) {
  if (!_body || !std::isfinite(force.x) || !std::isfinite(force.y)) return;
  // The solver divides by the mass, so the modes that disregard it multiply by it first: an
  // Acceleration of 3 on a mass of 2 applies 6, and 6 / 2 = 3.
  const float mass = _body->GetMass();
  switch (mode) {
    case ForceMode::Force:
      _body->ApplyForceToCenter(ToSolver(force), true);
      break;
    case ForceMode::Acceleration:
      _body->ApplyForceToCenter(ToSolver(force * mass), true);
      break;
    case ForceMode::Impulse:
      _body->ApplyLinearImpulseToCenter(ToSolver(force), true);
      break;
    case ForceMode::VelocityChange:
      _body->ApplyLinearImpulseToCenter(ToSolver(force * mass), true);
      break;
  }
}

void RigidBody2D::SetSimulated(bool simulated) {
  // The flag is stored even without a solver body, and `World::Add` reads it later.
  if (std::exchange(_simulated, simulated) == simulated || !_body) return;
  // Comes before enabling, so that the body enters where its node is now and not where it was
  // switched off.
  if (simulated) physics2d::World::Teleport(*this);
  _body->SetEnabled(simulated);
}

bool RigidBody2D::IsAwake() const { return _body && _body->IsEnabled() && _body->IsAwake(); }

void RigidBody2D::WakeUp() {
  if (_body) _body->SetAwake(true);
}

}  // namespace zestivo
