#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"

class b2Body;

namespace zestivo {

namespace physics2d {
class World;
}

enum class BodyKind2D {
  Dynamic,
  /// Moved only through its node; it pushes dynamic bodies and nothing pushes it.
  Kinematic,
};

/// Lets flat physics move its node in the x-y plane, turning it about z, in the shape of the flat colliders on that
/// node and below it. Moving the node, or a parent, teleports the body and keeps its velocity.
class RigidBody2D final : public Component {
 public:
  struct Settings {
    BodyKind2D kind = BodyKind2D::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float damping = 0;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    /// Rests once it has been still for half a second; anything that touches it, or `WakeUp`, wakes it.
    bool canSleep = true;
    /// Looks ahead along its path against other dynamic bodies too, for small fast things.
    bool continuous = false;
    /// Moves the node smoothly between steps, at the price of showing it up to one step late.
    bool interpolate = false;
  };

  explicit RigidBody2D(const Settings& settings) : _settings(settings) {}
  ~RigidBody2D() override;

  const Settings& Options() const { return _settings; }

  /// Where the simulation has it, which is ahead of the node when it is interpolated.
  Vec2 Position() const;
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  /// Degrees a second, counter-clockwise as the camera looks along +z.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);

  /// A body that is not simulated keeps its node where it is, and neither touches nor is touched.
  bool IsSimulated() const { return _simulated; }
  void SetSimulated(bool simulated);
  bool IsAwake() const;
  void WakeUp();

 private:
  friend class physics2d::World;

  void OnEnable() override;
  void OnDisable() override;

  Settings _settings;
  bool _simulated = true;

  // Kept by the world.
  b2Body* _body = nullptr;
  uint32_t _nodeVersion = 0;  ///< Of the placement that the world last gave the node or read from it.
  Quat _tilt = kNoRotation;   ///< The node's rotation apart from its turn about z.
  Vec3 _previous{0};          ///< x, y and the turn in radians before the last step, and after it.
  Vec3 _current{0};
};

}  // namespace zestivo
