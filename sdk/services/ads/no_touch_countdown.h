#pragma once

#include "engine/animation/animator.h"

namespace zestivo::sdk {

/// The notice that an ad is coming, with the two states that `NoTouchInterstitialController` plays. It takes no
/// touches.
Animator& AddNoTouchCountdown(Node& parent, float seconds);

}  // namespace zestivo::sdk
