#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "game/art/characters/eater_look.h"
#include "game/minigames/peppermeter/consumable_type.h"

namespace zestivo::peppermeter {

/// Something to eat, where it rests on the counter: x across, z away from the player.
struct Serving {
  ConsumableType type;
  Vec2 place;
  float yaw = 0;
};

/// What the food rests on. Nothing rests in front of the eater, where its reach begins.
enum class Dish { Board, Plate, Basket, Tray };

struct Crockery {
  Dish dish;
  Vec2 place;
  float yaw = 0;
  float size = 1;
};

struct Layout {
  art::EaterLook eater;
  Color counter, counterDot, wall, trim;
  float hotPepperFillRate, pepperFillRate, poopDecreaseRate;
  std::vector<Crockery> crockery;
  std::vector<Serving> servings;
};

/// The counter runs across at y = 0; the eater sits behind it, and its reach begins at this z.
inline constexpr float kReachStart = 2.4f;

std::span<const Layout> Layouts();

}  // namespace zestivo::peppermeter
