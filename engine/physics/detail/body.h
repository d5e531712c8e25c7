#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <vector>

#include "engine/physics/detail/body_shape.h"
#include "engine/physics/rigid_body.h"

namespace zestivo::physics {

/// The simulated side of a `RigidBody`. It keeps the node and the solver's object in agreement.
class Body {
 public:
  explicit Body(RigidBody& owner);

  void Enter();
  void Leave();
  void Attach(Fixture& fixture);
  void Detach(Fixture& fixture);
  void MarkReshaped() { _reshaped = true; }
  bool HoldsInPlace(const Fixture& fixture) const { return _shape.HoldsInPlace(fixture, _shown); }

  Node& GetNode() const { return _owner.GetNode(); }
  const RigidBody::Settings& Options() const { return _owner.Options; }
  btRigidBody& SolverObject() { return _object; }
  bool IsSimulated() const { return _object.isInWorld(); }
  bool IsAwake() const { return IsSimulated() && _object.isActive(); }
  Vec3 Position() const;
  Vec3 PlannedMotion() const;
  /// How far the centre of mass went in the last step.
  Vec3 LastMotion() const { return _lastMotion; }

  void Push(Vec3 velocityChange, Vec3 angularVelocityChange);
  /// The change of angular velocity that an angular impulse gives is known once the shape is.
  void Twist(Vec3 angularImpulse);

  // A step, in order.

  /// Takes over what the game did to the node.
  void ReadNode();
  void PrepareStep();
  void FinishStep();
  /// Takes back the last step's motion beyond `fraction`, and the velocity into the surface that was in the way.
  void StopShort(float fraction, Vec3 normal);
  void WriteNode();
  void Interpolate(float fraction);
  /// Puts the node back if the body of one of its parents has carried it off. True if it had.
  bool HoldNode();

 private:
  Pose NodePose() const { return {GetNode().Position(), GetNode().Rotation()}; }
  void Show(const Pose& pose);
  void Rebuild();
  void ApplyOptions();
  void Withdraw();

  RigidBody& _owner;
  RigidBody::Settings _applied;
  std::vector<Fixture*> _fixtures;
  BodyShape _shape{{}, {}};
  btRigidBody _object;

  Pose _previous;   ///< The node's simulated pose before the last step.
  Pose _current;    ///< And after it.
  Pose _displayed;  ///< What the node was last given: `_current`, or a pose on the way to it.
  Pose _shown;      ///< What the node read back then, to tell the game's moves from ours.
  Vec3 _lastMotion = kZero;
  Vec3 _push = kZero;
  Vec3 _spin = kZero;
  Vec3 _twist = kZero;
  bool _reshaped = true;
  bool _teleported = false;
  bool _steered = false;  ///< The game has moved the node since the last frame was interpolated.
};

}  // namespace zestivo::physics
