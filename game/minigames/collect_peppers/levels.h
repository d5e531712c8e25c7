#pragma once

#include <span>

#include "game/art/food/peppers.h"
#include "game/minigames/collect_peppers/garden.h"

namespace zestivo::collect_peppers {

struct Spill {
  Vec2 place;
  art::PepperKind kind;
  Color color;
};

struct Layout {
  GardenStyle style;
  Field field;
  std::vector<Spill> peppers;
};

std::span<const Layout> Layouts();
/// For the blower: each on a terrace.
std::span<const Layout> TerraceLayouts();

}  // namespace zestivo::collect_peppers
