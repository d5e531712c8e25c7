#pragma once

#include <functional>
#include <vector>

#include "engine/scene/load_phase.h"
#include "sdk/backends/backends.h"

namespace zestivo::sdk {

/// The kit's rows of the start-up list, its core's included. Within a phase they go before the game's.
std::vector<LoadHook> KitStartUpList(std::function<Backends()> makeBackends);

}  // namespace zestivo::sdk
