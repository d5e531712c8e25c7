/*
 * Plays a button's animator states by name and runs callbacks after a wait taken from the clip's
 * length. The short overload hands over to the long one, which starts a `CallAfter` routine for
 * each callback given.
 */
#include "game/ui/rewards/wheel/wheel_3d_button.h"

#include "engine/scene/node.h"

namespace zestivo::wheel_of_fortune {

namespace {

// Takes the action by value: the coroutine keeps its own copy, which outlives the caller's.
Routine CallAfter(float seconds, Wheel3DButton::Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

Animator& Wheel3DButton::OwnAnimator() const { return GetNode().Get<Animator>(); }

void Wheel3DButton::Activate() {
  GetNode().SetActive(true);
  PlayAnimationNamed(_states.enableName, OwnAnimator());
}

void Wheel3DButton::Deactivate() {
  // The node stays active until the clip is over, or the player would not see it leave.
  PlayAnimationNamed(_states.disableName, OwnAnimator(), [this] { GetNode().SetActive(false); });
}

void Wheel3DButton::ButtonClicked() { PlayAnimationNamed(_states.onClickAnimName, OwnAnimator()); }

void Wheel3DButton::PlayAnimationNamed(const std::string& name, Animator& animator, Action action, float speed) {
  PlayAnimationNamed(name, animator, 1, std::move(action), {}, speed);
}

void Wheel3DButton::PlayAnimationNamed(const std::string& name, Animator& animator, float animationPercentage,
                                       Action onAnimationFinished, Action onPercentageReached, float speed) {
  // A missing state counts as finished already, so `Deactivate` still hides a button that has no
  // such clip.
  if (name.empty() || !animator.HasState(name)) {
    if (onAnimationFinished) onAnimationFinished();
    if (onPercentageReached) onPercentageReached();
    return;
  }
  if (animator.HasFloat(kDirection)) animator.SetFloat(kDirection, speed);
  animator.Play(name);
  // Read after `Play`, to get the length of the new state. With 2 seconds and a share of 0.25,
  // `onPercentageReached` comes after 0.5.
  const float length = animator.CurrentLength();
  if (onPercentageReached) StartRoutine(CallAfter(length * animationPercentage, std::move(onPercentageReached)));
  if (onAnimationFinished) StartRoutine(CallAfter(length, std::move(onAnimationFinished)));
}

}  // namespace zestivo::wheel_of_fortune
