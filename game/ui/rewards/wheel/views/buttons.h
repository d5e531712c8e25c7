#pragma once

#include "game/ui/rewards/wheel/wheel_3d_button.h"

namespace zestivo::wheel_of_fortune {

// The buttons at the front of the ring.

Wheel3DButton& AddTurnButton(Node& level);
Wheel3DButton& AddRewardedButton(Node& level);
Wheel3DButton& AddNoThanksButton(Node& level);

}  // namespace zestivo::wheel_of_fortune
