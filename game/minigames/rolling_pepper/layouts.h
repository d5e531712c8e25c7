#pragma once

#include <span>
#include <vector>

#include "game/art/characters/eater_look.h"

namespace zestivo::rolling_pepper {

/// What rides the pallet: peppers to eat, and bad things that the taster spits out.
enum class Cargo { RedChili, GreenChili, YellowBell, RedBell, PurpleBell, Jalapeno, Boot, Can, Rock };

bool IsPepper(Cargo cargo);

struct Load {
  Cargo cargo;
  float x = 0;      ///< Across the pallet, within the taster's reach.
  float ahead = 0;  ///< From the pallet's front edge, towards its back.
  float yaw = 0;    ///< Degrees about y.
};

/// One level: a pallet of that length with its load, the time it takes to roll past, and who tastes it.
struct Layout {
  float length = 12;
  float moveTime = 12;
  std::vector<Load> loads;
  Color pallet = Color::Hex(0xE8B77A);
  art::EaterLook taster;
};

std::span<const Layout> Layouts();

}  // namespace zestivo::rolling_pepper
