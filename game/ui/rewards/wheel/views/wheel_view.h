#pragma once

#include "game/ui/rewards/wheel/rewarded_wheel.h"
#include "game/ui/rewards/wheel/soft_wheel.h"
#include "game/ui/rewards/wheel/views/prizes.h"
#include "game/ui/rewards/wheel/views/showman.h"

namespace zestivo::wheel_of_fortune {

// Each makes the node into a wheel on the tent's stand.

SoftWheel& BuildSoftWheel(Node& root, Showman& showman, const Tools& tools);
RewardedWheel& BuildMegaWheel(Node& root, Showman& showman, const Tools& tools);

}  // namespace zestivo::wheel_of_fortune
