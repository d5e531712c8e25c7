#pragma once

#include <fmt/core.h>

#include "game/framework/levels/level_manager.h"

namespace zestivo {

/// The present level as the player reads it.
inline std::string LevelCaption() { return fmt::format("Level {}", LevelManager::Session().CurrentLevelIndex + 1); }

}  // namespace zestivo
