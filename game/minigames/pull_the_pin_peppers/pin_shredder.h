#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/animation/particle_emitter.h"

namespace zestivo::pull_the_pin_peppers {

/// The mouth: on the parent of its trigger, beside an animator with the states "Pin_Shredder" and "Disgust".
class PinShredder final : public Component {
 public:
  struct Settings {
    std::vector<Ref<ParticleEmitter>> particleSystems;  ///< None, or two at least.
  };

  explicit PinShredder(Settings settings) : _particleSystems(std::move(settings.particleSystems)) {}

  /// An arrival during the animation of another is not animated.
  void OnObjectDrop(const Material& material, bool isEatable);

 private:
  void OnCreate() override { _animator = GetNode().Get<Animator>(); }

  Ref<Animator> _animator;
  std::vector<Ref<ParticleEmitter>> _particleSystems;
  std::array<RoutineId, 2> _particleWaits{};
  bool _isAnimPlaying = false;
};

}  // namespace zestivo::pull_the_pin_peppers
