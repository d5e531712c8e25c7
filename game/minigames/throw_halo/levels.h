#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/art/characters/eater_look.h"

namespace zestivo::throw_halo {

/// Where every throw ends, unless something is in its way.
inline constexpr float kGroundY = -1;

enum class Place { Plaza, Ranch, Mission };
/// What the eater gets about in.
enum class Ride { Cart, Barrel, Feet };

struct Layout {
  Place place;
  art::EaterLook eater;
  Ride ride;
  float rocking = 0;        ///< Degrees to either side.
  std::vector<Vec2> stops;  ///< Sideways and ahead of the sling, one for each pepper.
  bool hasPinata = false;
};

const std::vector<Layout>& Layouts();

}  // namespace zestivo::throw_halo
