#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "game/art/characters/eater_look.h"
#include "game/art/scenery/stage.h"
#include "game/minigames/collect_peppers/collect_leaves_base_magnet.h"
#include "game/minigames/collect_peppers/diner.h"
#include "game/minigames/collect_peppers/field.h"
#include "game/minigames/collect_peppers/levels.h"
#include "game/minigames/collect_peppers/pepper_deactivater.h"

namespace zestivo::collect_peppers {

// What the sweeping and the blowing games are both built of.

inline constexpr art::Shot kShot{.from = OnGround({0, -36}, 50), .at = OnGround({0, -0.6f}), .fieldOfView = 37};
inline constexpr Vec3 kEaterHead = OnGround({0, 9.6f}, 3.6f);
inline constexpr Vec3 kEaterMouth = kEaterHead + Vec3(0, 0.2f, -2.7f);

/// A pepper with its body, of `mass` times the usual.
void AddPepper(Node& level, const Spill& spill, float mass = 1);
/// The grounds, the walls and border, and the peppers, whose escapes the diner catches.
Node& BuildLevel(Node& level, const Layout& layout, CollectLeavesBaseMagnet& goal, Diner& diner, float pepperMass = 1);
/// The goal's trigger covers all beyond the goal line, and pulls to the eater's lips.
CollectLeavesBaseMagnet& AddGoal(Node& root);
/// An eater at the far end, who chews on the "Eat" trigger.
Ref<Animator> AddEater(Node& root, const art::EaterLook& look, bool active = true);
PepperDeactivater& AddMouth(Node& root, const std::vector<Ref<Animator>>& eaters);

}  // namespace zestivo::collect_peppers
