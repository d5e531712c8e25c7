#pragma once

#include <vector>

#include "engine/scene/load_phase.h"

namespace zestivo::sdk {

/// The rows of the start-up list that the kit's core needs.
std::vector<LoadHook> CoreStartUpList();

}  // namespace zestivo::sdk
