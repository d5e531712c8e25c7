#pragma once

#include <span>
#include <vector>

#include "game/minigames/pick_the_papper/dishes.h"
#include "game/minigames/pick_the_papper/sushi_bar.h"

namespace zestivo::pick_the_papper {

struct Belt {
  float z = 0;
  float speed = 1;    ///< Positive runs to the right.
  float spacing = 2;  ///< From one plate of a row to the next.
  /// From the back to the front, each in the order of arrival. The first few of a row are in view at the start.
  std::vector<std::vector<Dish>> rows;
};

struct Layout {
  std::vector<Belt> belts;
  std::vector<float> tableware;  ///< The z of each strip of counter that is laid with cups and bottles.
  Decor decor;
};

/// A tapped pepper is gone for good, so each layout has half as many again as the head wants.
std::span<const Layout> Layouts();

}  // namespace zestivo::pick_the_papper
