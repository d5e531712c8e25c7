#pragma once

#include <span>
#include <vector>

#include "game/art/characters/eater_look.h"
#include "game/minigames/memory_match/cards.h"

namespace zestivo::memory_match {

/// One board: its cards row by row, from the row nearest the eater, and how its game room is dressed.
struct Layout {
  int columns = 3;
  bool staggered = false;  ///< Every other row is moved half a card to the right.
  float scale = 1;         ///< Of the cards and their mat: a small board has bigger cards.
  std::vector<int> ids;
  CardLook card;
  Color mat = art::kGreen;
  art::EaterLook eater;
};

std::span<const Layout> Layouts();

/// Where each card lies on the table, in the order of `ids`, with the board's middle at the origin.
std::vector<Vec3> CardPlaces(const Layout& layout);

}  // namespace zestivo::memory_match
