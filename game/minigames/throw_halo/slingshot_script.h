#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "game/framework/utilities/tween_wrapper.h"

namespace zestivo::throw_halo {

/// The sling, which takes in the waiting pepper as it is drawn.
class SlingshotScript final : public Component {
 public:
  static constexpr float kLoadSeconds = 0.5f;

  struct Settings {
    Ref<Animator> animator;
    Ref<Node> pepperTransform;  ///< A child: the pepper's seat in the drawn sling.
  };

  explicit SlingshotScript(Settings settings)
      : _animator(settings.animator), _pepperTransform(settings.pepperTransform) {}

  void PlayPullAnim();
  void PlayReleaseAnim();

  Signal<> Pulled;
  Signal<> Released;

 private:
  void CancelTweens();

  Ref<Animator> _animator;
  Ref<Node> _pepperTransform;
  TweenWrapper _moveTween;
  TweenWrapper _rotateTween;
};

}  // namespace zestivo::throw_halo
