#pragma once

#include <vector>

#include "app/options.h"
#include "engine/scene/load_phase.h"

namespace zestivo {

/// Everything that runs before the first frame, in order. Throws for options that the game cannot honour.
std::vector<LoadHook> StartUpList(const Options& options);

}  // namespace zestivo
