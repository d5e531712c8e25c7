/*
 * Describes a level as plain data, which template.cpp turns into nodes.
 */
#pragma once

#include <span>
#include <vector>

#include "game/art/characters/eater_look.h"
#include "game/minigames/slice_the_pepper/kitchen.h"
#include "game/minigames/slice_the_pepper/vegetable.h"

namespace zestivo::slice_the_pepper {

struct Serving {
  VegetableType type;
  Color color;
  float x = 0;
  // Distance up the belt; a larger value arrives later.
  float z = 0;
  // In degrees, about the vertical axis.
  float yaw = 0;
};

struct Layout {
  float beltSpeed = 1;
  std::vector<Serving> servings;
  Decor decor;
  art::EaterLook diner;
};

std::span<const Layout> Layouts();

}  // namespace zestivo::slice_the_pepper
