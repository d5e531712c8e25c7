/*
 * A conveyor item with a particle effect that starts as soon as the item is given its target.
 */
#pragma once

#include "engine/animation/particle_emitter.h"
#include "game/minigames/pick_the_papper/conveyor_item.h"

namespace zestivo::pick_the_papper {

/// What the head wants: a pepper.
class PickableObject final : public ConveyorItem {
 public:
  struct Settings {
    Ref<ParticleEmitter> particle;
  };

  explicit PickableObject(Settings settings) : ConveyorItem(HapticKind::HeavyImpact), Particle(settings.particle) {}

  // Needs a Particle to be set, since it is played without a check.
  void OnInstaller(Node& target) override {
    ConveyorItem::OnInstaller(target);
    Particle->Play();
  }

  Ref<ParticleEmitter> Particle;
};

}  // namespace zestivo::pick_the_papper
