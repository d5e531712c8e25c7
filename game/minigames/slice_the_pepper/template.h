#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::slice_the_pepper {

/// "Chop The Peppers!": tap to bring the cleaver down on the peppers that ride the belt to the chef.
MiniGameTemplate Template();

}  // namespace zestivo::slice_the_pepper
