/*
 * Filters trigger contacts by the layer of the other node, then restarts the reaction unless the
 * animator's current state is on the protected list.
 */
#include "game/minigames/fly_board_river/collide_animation_script.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace zestivo::fly_board_river {

void CollideAnimationScript::OnTriggerEnter(Collider& other) {
  if (other.GetNode().Layer() != CollisionLayerIndex) return;
  // An empty list protects nothing, so each matching contact then plays the animation.
  if (std::ranges::find(NotInterruptibleAnimations, Animator->CurrentState()) != NotInterruptibleAnimations.end()) {
    return;
  }
  Animator->Play(AnimationName);
}

}  // namespace zestivo::fly_board_river
