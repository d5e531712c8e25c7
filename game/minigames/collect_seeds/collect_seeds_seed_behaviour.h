#pragma once

#include "engine/core/signal.h"
#include "engine/physics/rigid_body.h"

namespace zestivo::collect_seeds {

/// A seed in the open pepper. It rests, held by nothing, until the knife flicks it out.
class CollectSeeds_SeedBehaviour final : public Component {
 public:
  struct Settings {
    Ref<RigidBody> rigidbody;  ///< Kinematic and without gravity until it is flicked.
    float forceOffsetX = 0;
    float forceOffsetY = 0;
    float forceOffsetZ = 0;
    float torqueOffset = 0;
  };

  explicit CollectSeeds_SeedBehaviour(const Settings& settings)
      : _rigidbody(settings.rigidbody),
        _forceOffsetX(settings.forceOffsetX),
        _forceOffsetY(settings.forceOffsetY),
        _forceOffsetZ(settings.forceOffsetZ),
        _torqueOffset(settings.torqueOffset) {}

  /// Lets it fall with a random push and spin.
  void AddForce();

  RigidBody& Rigidbody() const { return *_rigidbody; }

  bool IsCollected = false;
  Signal<> OnCollected;

 private:
  Ref<RigidBody> _rigidbody;
  float _forceOffsetX;
  float _forceOffsetY;
  float _forceOffsetZ;
  float _torqueOffset;
};

}  // namespace zestivo::collect_seeds
