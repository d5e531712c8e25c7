#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace zestivo::pick_the_papper {

/// The set is modelled as the camera sees it: x to the right, z away, and the belts' top at y = 0. This turn lays its x
/// along the world's -z, which is the way that lines run.
inline constexpr Vec3 kSetTurn{0, 90, 0};
inline constexpr float kCounterTop = -0.3f;
/// Beyond this to either side, a plate is out of sight.
inline constexpr float kHalfSetWidth = 5.6f;

struct Decor {
  Color wall;
  Color curtain;
  Color sky;
  Color counter;
  Color belt;
  Color rail;
};

/// The room, the counter and their ornaments.
void AddSushiBar(Node& set, const Decor& decor);
/// A row of cups, bottles and chopsticks across the counter.
void AddTableware(Node& set, float z);
/// The part of a belt that shows: its rails, and slats that slide at `speed`.
void AddBeltModel(Node& belt, float width, float speed, const Decor& decor);

}  // namespace zestivo::pick_the_papper
