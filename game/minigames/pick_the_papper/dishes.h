#pragma once

#include "engine/render/mesh.h"

namespace zestivo::pick_the_papper {

/// What can lie on a plate. The peppers come first.
enum class Dish {
  RedChili,
  GreenChili,
  OrangeJalapeno,
  RedBell,
  YellowBell,
  GreenBell,
  PurpleBell,
  Duck,
  Boot,
  Fishbone,
  Maki,
  Nigiri,
  Toadstool,
  Carrot,
  Tomato
};

constexpr bool IsPepper(Dish dish) { return dish < Dish::Duck; }

/// The origin of a dish is about its middle, so far above its plate.
inline constexpr float kDishHeight = 0.5f;

/// About 1.5 across, posed to be seen from -z and above.
MeshPtr DishMesh(Dish dish);

}  // namespace zestivo::pick_the_papper
