/*
 * Offers the minigame's description, including how to build and rehearse it.
 */
#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::grill_master {

MiniGameTemplate Template();

}  // namespace zestivo::grill_master
