#pragma once

namespace zestivo::sdk {

/// Load hook: reports the life of every ad to the game-analytics service.
void InitGameStatsTracking();

}  // namespace zestivo::sdk
