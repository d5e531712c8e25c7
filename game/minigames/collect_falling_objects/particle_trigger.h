#pragma once

#include <vector>

#include "engine/animation/particle_emitter.h"
#include "engine/physics/collider.h"

namespace zestivo::collect_falling_objects {

/// Marks what counts as a hit for a `ParticleTrigger`: the catching character, and nothing else.
class ParticleTriggerTarget final : public Component {};

/// On a node with a colliding `ParticleEmitter`: raises `Hit` once for each of its particles that meets a collider
/// whose node carries a `ParticleTriggerTarget`. What a hit means is for the template to bind.
class ParticleTrigger final : public Component {
 public:
  struct Record {
    Ref<Collider> collider;
    Vec3 point;  ///< In the world.
  };

  Signal<> Hit;

  /// The hits that the emitter reported in this frame, on targets or not, the latest last.
  const std::vector<Record>& CollisionEvents() const { return _collisionEvents; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnCollided(Collider& collider, Vec3 point);

  Ref<ParticleEmitter> _part;
  std::vector<Record> _collisionEvents;
  int64_t _reportFrame = -1;
};

}  // namespace zestivo::collect_falling_objects
