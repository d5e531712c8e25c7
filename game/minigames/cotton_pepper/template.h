#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::cotton_pepper {

/// "Make Cotton Pepper!": pour a pack of pepper sugar into the candy machine, then spin the candy on its stick until
/// it is full, and hand it to the customer.
MiniGameTemplate Template();

}  // namespace zestivo::cotton_pepper
