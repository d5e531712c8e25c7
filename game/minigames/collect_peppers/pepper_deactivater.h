#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/node.h"

namespace zestivo::collect_peppers {

/// The trigger at the eater's mouth, which swallows peppers without counting them: keep it inside the goal's trigger.
class PepperDeactivater final : public Component, public ContactListener {
 public:
  struct Settings {
    std::vector<Ref<Animator>> animators;  ///< By the tool's item index.
    Ref<Node> target;
  };

  static constexpr const char* kEatTrigger = "Eat";

  explicit PepperDeactivater(Settings settings) : _animator(std::move(settings.animators)), _target(settings.target) {}

  void SetAnimatorIndex(int index) { _animatorIndex = index; }
  Animator& CurrentAnimator() const { return *_animator.at(_animatorIndex); }

  /// As the pepper sets off for the target.
  Signal<Node&> Swallowing;

 private:
  void OnTriggerEnter(Collider& other) override;

  std::vector<Ref<Animator>> _animator;
  Ref<Node> _target;
  int _animatorIndex = 0;
};

}  // namespace zestivo::collect_peppers
