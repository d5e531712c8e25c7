#pragma once

#include "engine/animation/animator.h"
#include "game/art/characters/eater.h"
#include "game/minigames/memory_match/layouts.h"

namespace zestivo::memory_match {

/// The table top is at y = 0 and the board's middle at the origin; the eater sits across the table, at +z.
inline constexpr Vec3 kEaterSeat{0, 1.55f, 5.1f};
/// In front of the eater's mouth, where matched peppers fly and are held.
inline constexpr Vec3 kSnackPoint{0, 1.45f, 4.1f};

/// The cosy game room that every board shares: the big table, the wall with its shelf of games, the lamp.
void AddGameRoom(Node& root);
/// The felt mat that a board lies on, in its colour.
void AddMat(Node& level, const Layout& layout);

/// The eater of a board, who gasps and eats at "Eat" and cheers at "Finish", with one pepper for each match id that
/// it can be shown holding.
struct Character {
  Ref<Animator> animator;
  std::vector<Ref<Node>> held;
  Ref<art::Eater> eater;
};
Character AddCharacter(Node& level, const art::EaterLook& look, int pairs);

}  // namespace zestivo::memory_match
