#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::peppermeter {

/// "Fill The HotMeter!": drag peppers across a diner counter into the challenger's mouth until the heat gauge is full,
/// and keep the poop away from him.
MiniGameTemplate Template();

}  // namespace zestivo::peppermeter
