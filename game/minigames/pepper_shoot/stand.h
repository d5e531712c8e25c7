#pragma once

#include <array>

#include "engine/scene/node.h"

namespace zestivo::pepper_shoot {

/// A row of water that the ducks swim along, behind a cut-out of waves.
struct Lane {
  float y;  ///< The water's surface.
  float z;
};

inline constexpr std::array<Lane, 3> kLanes{{{0.55f, 2.6f}, {2.35f, 2.85f}, {4.15f, 3.1f}}};
/// Ducks come in from behind the right-hand post.
inline constexpr float kSpawnX = 4.4f;
/// The painted board behind the water.
inline constexpr float kBackdropZ = 4.2f;

/// The shooting stand: the ground, the counter, the booth with its awning, lights and prizes, the wave rows and the
/// board behind them, which stops the bags that miss.
void AddStand(Node& set);

}  // namespace zestivo::pepper_shoot
