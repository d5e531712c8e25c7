#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::collect_falling_objects {

/// Catching in a pepper orchard: baskets on the picking line tip and rain peppers, and the player steers an eater in
/// a cart under them. It eats the peppers and spits out the pinecones and pebbles.
MiniGameTemplate Template();

}  // namespace zestivo::collect_falling_objects
