#pragma once

#include "engine/animation/animator.h"
#include "game/minigames/hot_wings/chicken_wings_manager.h"

namespace zestivo::hot_wings {

/// What keeps the wings in but lets the sauce through is on this layer.
inline constexpr int kCageLayer = 8;

struct Bowl {
  Ref<Animator> animator;
  Ref<ChickenWingsManager> wings;
};

/// The rocking bowl with its wings and its sauce, and the trigger over it at the height of the bottle.
Bowl AddBowl(Node& set, Vec3 position, float bottleHeight);

}  // namespace zestivo::hot_wings
