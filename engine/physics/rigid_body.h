#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace zestivo {

namespace physics {
class Body;
}

enum class ForceMode {
  Force,          ///< Acts for the next step: the velocity changes by force * step / mass.
  Acceleration,   ///< The same, whatever the mass.
  Impulse,        ///< The velocity changes by force / mass.
  VelocityChange  ///< The same, whatever the mass.
};

/// A set of the world's axes.
struct Axes {
  bool x = false;
  bool y = false;
  bool z = false;

  bool operator==(const Axes&) const = default;
};

inline constexpr Axes kNoAxes{};
inline constexpr Axes kAllAxes{true, true, true};

/// Lets physics move its node, in the shape of the colliders on that node and below it.
/// Moving the node, or a parent, teleports the body and keeps its velocity.
class RigidBody final : public Component {
 public:
  struct Settings {
    float mass = 1;
    /// Moved only through its node. It pushes and carries dynamic bodies, and nothing pushes it.
    bool kinematic = false;
    bool useGravity = true;
    float gravityScale = 1;
    float damping = 0;  ///< The share of its velocity lost in a second, roughly.
    float angularDamping = 0.05f;
    Axes frozenPosition;
    Axes frozenRotation;
    /// Moves the node smoothly between steps, at the price of showing it up to one step late.
    bool interpolate = false;
    /// Looks ahead along its path, so that it hits even small and moving things at any speed.
    bool continuous = false;
    /// The kinetic energy per unit of mass below which it may rest; 0 never rests. Visible motion never counts as rest.
    float sleepThreshold = 0.005f;
    /// A step is solved with the most that any moving body asks for.
    int solverIterations = 6;
    int solverVelocityIterations = 1;
    float maxAngularSpeed = 14;  ///< Radians a second.

    bool operator==(const Settings&) const = default;
  };

  explicit RigidBody(const Settings& settings);
  ~RigidBody() override;

  /// Where the simulation has it, which is ahead of the node when it is interpolated.
  Vec3 Position() const;

  /// A kinematic body has no velocity of its own, and ignores velocities and forces. So does any body when they are
  /// not finite.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  /// Radians a second, about the world's axes.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  /// Both show in the velocities after the next step.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

  /// The mass of `Options`, kept within what can be simulated.
  float Mass() const;
  bool IsKinematic() const { return Options.kinematic; }
  bool IsSleeping() const;
  void WakeUp();

  /// May be changed at any time.
  Settings Options;

 private:
  bool Accepts(Vec3 motion) const;

  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<physics::Body> _body;
};

}  // namespace zestivo
