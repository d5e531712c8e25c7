#pragma once

#include "engine/scene/node.h"

namespace zestivo::pepper_ninja {

// The courtyard's deck is at y = kDeck. The blender stands on it in the middle, in front of the paper screens.
inline constexpr float kDeck = -1.3f;
inline constexpr float kScreenDistance = 5.5f;

/// A dojo's courtyard at dusk: paper screens between dark posts, a deck of boards, lanterns and a blossoming tree.
void AddDojo(Node& stage);

}  // namespace zestivo::pepper_ninja
