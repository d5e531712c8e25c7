#pragma once

#include "game/art/characters/eater.h"
#include "game/minigames/swap_peppers/levels.h"

namespace zestivo::swap_peppers {

/// The counter, the awning, the crates and the posts that the ropes are tied to.
void AddStall(Node& level, const Layout& layout);
/// Behind the counter, leaning over the ropes.
art::Eater& AddStallholder(Node& level, const Layout& layout);
/// The twine between two posts, through the slots.
Node& AddRopeModel(Node& rope, const RopeLayout& layout);
/// Bulbs along the twine, dark until the rope is complete.
Node& AddRopeLights(Node& rope, const RopeLayout& layout);
Color ColorOf(Colors color);

}  // namespace zestivo::swap_peppers
