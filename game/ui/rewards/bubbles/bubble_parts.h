#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

namespace zestivo {

/// What every bubble pops and bounces with.
struct BubbleParts {
  Ref<Animator> animator;  ///< Has the triggers "Reset", "Pop" and "Hit".
  std::vector<Ref<Collider>> colliders;

  void SetTappable(bool tappable) const {
    for (const Ref<Collider>& collider : colliders) collider->SetEnabled(tappable);
  }

  void Pop() const {
    SetTappable(false);
    animator->SetTrigger("Pop");
  }
};

}  // namespace zestivo
