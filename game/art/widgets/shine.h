#pragma once

#include "engine/core/color.h"
#include "engine/ui/widget.h"

namespace zestivo::art {

/// Slowly turning rays, to go behind a prize. The node's position and scale are free to animate.
Node& AddSunburst(Node& parent, const Placement& placement, Color color = kWhite);

/// Small stars that twinkle around the edge of the placement's rectangle.
Node& AddTwinkles(Node& parent, const Placement& placement, int count = 7, Color color = kWhite);

}  // namespace zestivo::art
