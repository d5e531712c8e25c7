#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "app/options.h"
#include "engine/scene/load_phase.h"

namespace zestivo {

/// Everything that runs before the first frame, in order. Throws for options that the game cannot honour.
/// `unwritableFolder` is a data folder that progress cannot be saved to, which the player is told of
/// once, unless the options save nothing anyway.
std::vector<LoadHook> StartUpList(const Options& options,
                                  std::optional<std::filesystem::path> unwritableFolder = std::nullopt);

}  // namespace zestivo
