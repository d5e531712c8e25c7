#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/art/characters/eater_look.h"
#include "game/minigames/swap_peppers/board.h"

// The ropes hang across the stall's counter, which faces the camera. x runs across the screen and z away from it.
namespace zestivo::swap_peppers {

inline constexpr float kCounterTop = -3.8f;
/// Where the peppers hang, well below the drag plane, so that one held right above another is not too near it.
inline constexpr float kSlotHeight = -2.7f;

struct RopeLayout {
  Colors color;
  float z;
  float fromX;
  float toX;
  /// One letter for each slot, from the left: G, R or Y.
  std::string peppers;
  float sag = 0;  ///< How much lower the middle of the rope hangs than its ends.
};

struct Layout {
  std::vector<RopeLayout> ropes;
  art::EaterLook stallholder;
  Color awning;
};

Colors ColorOfLetter(char letter);
/// The slots of a rope, from the left.
std::vector<Vec3> SlotsOf(const RopeLayout& rope);

const std::vector<Layout>& Layouts();

}  // namespace zestivo::swap_peppers
