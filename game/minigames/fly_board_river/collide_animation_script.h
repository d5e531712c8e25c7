#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/contact_listener.h"

namespace zestivo::fly_board_river {

/// Plays a state of its node's animator when something on the chosen layer enters the node's trigger volume, unless
/// the animator is in a state that must play out.
class CollideAnimationScript final : public Component, public ContactListener {
 public:
  struct Settings {
    std::string animationName;
    std::vector<std::string> notInterruptibleAnimations;
    int collisionLayerIndex = 0;
  };

  explicit CollideAnimationScript(Settings settings)
      : AnimationName(std::move(settings.animationName)),
        NotInterruptibleAnimations(std::move(settings.notInterruptibleAnimations)),
        CollisionLayerIndex(settings.collisionLayerIndex) {}

  std::string AnimationName;
  std::vector<std::string> NotInterruptibleAnimations;
  int CollisionLayerIndex;
  /// The node's own, taken when it is created.
  Ref<zestivo::Animator> Animator;

 private:
  void OnCreate() override { Animator = GetNode().Get<zestivo::Animator>(); }
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace zestivo::fly_board_river
