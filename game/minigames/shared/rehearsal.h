#pragma once

#include <functional>

#include "game/framework/hosting/mini_game_manager.h"

namespace zestivo {

/// A warm-up: builds the game, and whatever `levels` adds beside it, once in an inactive tree that is then thrown away.
/// That leaves their meshes and textures in the caches, made behind the loading screen.
void Rehearse(MiniGameManager& (*build)(Node& root), const std::function<void(Node& stage)>& levels = {});

}  // namespace zestivo
