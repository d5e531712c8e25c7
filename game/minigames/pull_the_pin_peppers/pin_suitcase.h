#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/particle_emitter.h"

namespace zestivo::pull_the_pin_peppers {

/// The bin: on the parent of its trigger, beside an animator with the state "Pin_Suitcase".
class PinSuitcase final : public Component {
 public:
  struct Settings {
    Ref<ParticleEmitter> particleSystem;
    std::vector<Ref<Animator>> moneyTexts;  ///< On inactive nodes, with the state "Pin_Money_Number".
    Ref<Animator> personAnimator;           ///< Has the state "Angry", for a wasted pepper.
  };

  explicit PinSuitcase(Settings settings) : _settings(std::move(settings)) {}

  /// An arrival during the animation of another is not animated.
  void OnObjectDrop(const Material& material, bool playTexts, bool isEatable);

 private:
  void OnCreate() override { _animator = GetNode().Get<Animator>(); }

  Settings _settings;
  Ref<Animator> _animator;
  bool _isAnimPlaying = false;
};

}  // namespace zestivo::pull_the_pin_peppers
