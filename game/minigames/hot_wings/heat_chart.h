#pragma once

#include "engine/scene/node.h"
#include "game/minigames/hot_wings/neon_chart_behaviour.h"

namespace zestivo::hot_wings {

inline constexpr int kSticks = 15;

/// A sign on a foot, with a column of sticks that widens towards a chili. The chili catches fire at the last stick.
NeonChartBehaviour& AddHeatChart(Node& set, const NodeSettings& placement);

}  // namespace zestivo::hot_wings
