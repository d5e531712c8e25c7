#pragma once

#include <span>
#include <vector>

#include "game/art/food/peppers.h"
#include "game/minigames/memory_match/memory_match_block.h"

namespace zestivo::memory_match {

/// The pepper behind each match id.
std::span<const art::PepperLook> PepperLooks();

struct CardLook {
  Color back = art::kRed;
  Color trim = art::kCoin;
};

/// A chunky glossy card that lies face down on the table at the node's place, about 0.9 by 1.2, and flips about z.
/// It shows the pictures of `pairs` peppers, and `matchId` among them.
MemoryMatchBlock& AddCard(Node& parent, const CardLook& look, int matchId, int pairs, Vec3 position);

/// Renders the pictures on the cards' faces.
void MakeCardPictures();

}  // namespace zestivo::memory_match
