#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/animation/particle_emitter.h"

namespace zestivo::pull_the_pin_peppers::bales {

/// On a parent of its trigger, beside an animator with the state "Pin_Shredder".
class PinShredder final : public Component {
 public:
  struct Settings {
    std::vector<Ref<ParticleEmitter>> particleSystems;  ///< Two at least.
  };

  explicit PinShredder(Settings settings) : _particleSystems(std::move(settings.particleSystems)) {}

  /// The strips take the bale's material. An arrival during the animation of another is not animated.
  void OnObjectDrop(const Material& material);

 private:
  void OnCreate() override { _animator = GetNode().Get<Animator>(); }

  Ref<Animator> _animator;
  std::vector<Ref<ParticleEmitter>> _particleSystems;
  std::array<RoutineId, 2> _particleWaits{};
  bool _isAnimPlaying = false;
};

}  // namespace zestivo::pull_the_pin_peppers::bales
