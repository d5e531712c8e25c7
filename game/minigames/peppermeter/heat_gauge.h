#pragma once

#include "engine/ui/image.h"

namespace zestivo::peppermeter {

struct HeatGauge {
  Ref<Image> fill;  ///< Its fill amount is the gauge's value.
  Ref<Node> icon;   ///< Tilted at rest, so that it can shake.
};

/// A tall glass thermometer up the right edge of the screen, with a chili at its top.
HeatGauge AddHeatGauge(Node& canvas, float startingFill);

}  // namespace zestivo::peppermeter
