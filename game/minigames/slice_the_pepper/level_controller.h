#pragma once

#include <vector>

#include "game/minigames/slice_the_pepper/vegetable.h"

namespace zestivo::slice_the_pepper {

/// On the root of a layout.
class LevelController final : public Component {
 public:
  struct Settings {
    std::vector<Ref<Vegetable>> vegetables;
    std::vector<Ref<Collider>> collidersToIgnoreForSlicedObjects;
  };

  explicit LevelController(Settings settings)
      : Vegetables(std::move(settings.vegetables)),
        CollidersToIgnoreForSlicedObjects(std::move(settings.collidersToIgnoreForSlicedObjects)) {}

  /// Lets the whole vegetables pass through these.
  void HandleVegetables(const std::vector<Ref<Collider>>& colliders) const {
    for (const Ref<Vegetable>& vegetable : Vegetables) vegetable->IgnoreCollision(colliders);
  }

  std::vector<Ref<Vegetable>> Vegetables;  ///< One that has been cut is gone.
  std::vector<Ref<Collider>> CollidersToIgnoreForSlicedObjects;
};

}  // namespace zestivo::slice_the_pepper
