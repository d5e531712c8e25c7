#pragma once

#include <span>
#include <vector>

#include "game/art/characters/eater_look.h"
#include "game/art/food/peppers.h"

namespace zestivo::blend_game {

/// A food as it stands in the jar, and where its pieces end.
struct Food {
  art::PepperKind kind = art::PepperKind::Bell;
  Color color;
  float scale = 1;
  float yaw = 0;
  /// What remains after each piece, from the bottom up; only the last is below 1.1.
  std::vector<float> percents;
  /// How full the jar is, from 0 to 1, once this food is used up.
  float fill = 0.3f;
};

struct Decor {
  Color wall;
  Color wallStripe;
  Color tile;
  Color counter;
  Color counterDot;
  Color blender;          ///< The base, the handle and the lid.
  Color accent;           ///< Cups, crates and the menu board's trim.
  bool mirrored = false;  ///< Swaps the sides of the shelf and the board, the crates and the cups.
};

struct Layout {
  std::vector<Food> foods;  ///< In the order in which they are blended; each is its own liquid and effects.
  Decor decor;
  art::EaterLook customer;  ///< Waits at the bar for the smoothie.
};

std::span<const Layout> Layouts();

}  // namespace zestivo::blend_game
