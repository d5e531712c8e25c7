#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "game/minigames/harvest_pepper/pepper_type.h"

namespace zestivo::harvest_pepper {

// The ground plan: a point (x, y) lies at (x, 0, y) in the world. The crates stand along the near side, at -y.

struct Plant {
  Vec2 place;
  float yaw = 0;  ///< Which way its peppers turn.
  std::vector<PepperType> peppers;
};

struct Layout {
  std::vector<PepperType> crates;  ///< From left to right.
  std::vector<Plant> plants;
};

std::span<const Layout> Layouts();

}  // namespace zestivo::harvest_pepper
