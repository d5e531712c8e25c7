#pragma once

#include <span>

#include "game/minigames/eating_contest/character_controller.h"

namespace zestivo::eating_contest {

/// An eater that the player can win, by item index.
struct ContestantItem {
  const char* name;
  ContestantLook look;
};

/// Item 0 is the free eater.
std::span<const ContestantItem> ContestantItems();

}  // namespace zestivo::eating_contest
