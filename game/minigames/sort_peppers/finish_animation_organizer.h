#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "game/minigames/shared/pick_and_place/object_place.h"

namespace zestivo::sort_peppers {

using pick_and_place::ObjectPlace;

/// Hands every vegetable to a carrier of the finish animation, and starts it.
class FinishAnimationOrganizer final : public Component {
 public:
  struct Settings {
    Ref<Animator> finishCharacterAnimator;                    ///< With the trigger "Finish".
    Ref<Animator> objectMoverAnimator;                        ///< With the trigger "Finish".
    std::vector<Ref<Node>> animationParentTransformsInOrder;  ///< One for each place, in the order they are registered.
  };

  explicit FinishAnimationOrganizer(Settings settings) : _settings(std::move(settings)) {}

  void OrganizeAndAnimate();
  void OrganizeObject(int index);

  std::vector<Ref<ObjectPlace>> ObjectPlaceTriggersInOrder;

  static inline Ref<FinishAnimationOrganizer> Instance;

 private:
  void OnEnable() override { Instance = this; }

  Settings _settings;
};

}  // namespace zestivo::sort_peppers
