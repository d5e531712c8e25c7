#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::chili_run {

/// "Go For a Hot Run": drag sideways to steer a chili down a track through a pepper field, taking the chilies that
/// make it run hotter and dodging the yogurt that cools it.
MiniGameTemplate Template();

}  // namespace zestivo::chili_run
