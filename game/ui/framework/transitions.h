#pragma once

#include "engine/animation/tween.h"
#include "game/ui/framework/base_ui.h"

namespace zestivo {

class Animator;
class AnimEventTriggerDetector;
class Image;
namespace art {
class ConfettiShower;
}

/// The base of transitions that tweens drive.
class TweenTrasitionUI : public TransitionUI {
 protected:
  using TransitionUI::TransitionUI;
};

/// Fades an image in and holds it until it is asked to go.
class AlphaTweenTransitionUI final : public TweenTrasitionUI {
 public:
  AlphaTweenTransitionUI(TransitionParticleTypes type, Ref<Image> image) : TweenTrasitionUI(type), _image(image) {}

  void CloseYourself();

  Signal<> ImageShown;

 private:
  void OnAfterOpen(const Value& parameters) override;

  void Fade(float from, float to, Tween::Callback onComplete);

  Ref<Image> _image;
  Tween _alphaTween;
};

/// A burst that closes when its last particle has died, even while game time stands still.
class TransitionParticleUI : public TransitionUI {
 public:
  virtual float MaxParticleLifeTime() const = 0;

 protected:
  using TransitionUI::TransitionUI;

 private:
  void OnBeforeOpen(const Value& /*parameters*/) override { _tweenWrapper.Cancel(); }
  void OnAfterOpen(const Value& parameters) override;

  Tween _tweenWrapper;
};

class MinigameTransitionParticleUI final : public TransitionParticleUI {
 public:
  MinigameTransitionParticleUI(TransitionParticleTypes type, Ref<art::ConfettiShower> particleSystem)
      : TransitionParticleUI(type), _particleSystem(particleSystem) {}

  float MaxParticleLifeTime() const override;

 private:
  Ref<art::ConfettiShower> _particleSystem;
};

/// The base of transitions that play on the trigger "Play" and close at the event "AnimFinish".
class TransitionAnimationUI : public TransitionUI {
 protected:
  TransitionAnimationUI(TransitionParticleTypes type, Ref<Animator> animator, Ref<AnimEventTriggerDetector> detector)
      : TransitionUI(type), _animator(animator), _animEventTriggerDetector(detector) {}

 private:
  void OnBeforeOpen(const Value& parameters) override;
  void OnAfterOpen(const Value& parameters) override;
  void OnBeforeClose() override;

  void OnAnimEventOccured(const std::string& tag);

  Ref<Animator> _animator;
  Ref<AnimEventTriggerDetector> _animEventTriggerDetector;
};

}  // namespace zestivo
