/*
 * Decides when each kind of transition ends: the fade when CloseYourself has run its course, the
 * particles after a computed time, the animation at its final event. All of them finish through
 * Close.
 */
#include "game/ui/framework/transitions.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "game/art/widgets/confetti_shower.h"
#include "game/framework/utilities/anim_event_trigger_detector.h"

namespace zestivo {
namespace {

constexpr float kShownAlpha = 230.0f / 255;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void AlphaTweenTransitionUI::OnAfterOpen(const Value&) {
  Fade(0, kShownAlpha, [this] { ImageShown.Raise(); });
}

void AlphaTweenTransitionUI::CloseYourself() {
  Fade(kShownAlpha, 0, [this] { Close(); });
}

void AlphaTweenTransitionUI::Fade(float from, float to, Tween::Callback onComplete) {
  // Stops the running fade first, so that two tweens do not write the alpha at the same time.
  _alphaTween.Cancel();
  _alphaTween = Tween::Value(*this, from, to, kFadeSeconds, [this](float alpha) { _image->Tint.a = alpha; })
                    .Unscaled()
                    .OnComplete(std::move(onComplete));
}

void TransitionParticleUI::OnAfterOpen(const Value&) {
  _tweenWrapper = Tween::After(*this, MaxParticleLifeTime(), [this] { Close(); }).Unscaled();
}

float MinigameTransitionParticleUI::MaxParticleLifeTime() const {
  // A particle born at the very end still lives its full time: 2 seconds of emission and lifetimes
  // up to 1.5 make 3.5.
  return _particleSystem->Duration() + _particleSystem->MaxLifetime();
}

void TransitionAnimationUI::OnBeforeOpen(const Value&) {
  // Connected before the animation is triggered, and disconnected on closing, so that reopening
  // does not connect it twice.
  _animEventTriggerDetector->AnimEventOccured.Connect(this, &TransitionAnimationUI::OnAnimEventOccured);
}

void TransitionAnimationUI::OnAfterOpen(const Value&) { _animator->SetTrigger("Play"); }

void TransitionAnimationUI::OnBeforeClose() {
  _animEventTriggerDetector->AnimEventOccured.Disconnect(this, &TransitionAnimationUI::OnAnimEventOccured);
}

void TransitionAnimationUI::OnAnimEventOccured(const std::string& tag) {
  if (tag == "AnimFinish") Close();
}

}  // namespace zestivo
