#pragma once

#include <functional>

#include "game/framework/hosting/mini_game_manager.h"

namespace zestivo {

/// A warm-up: builds the game, and whatever `levels` adds beside it, once in a tree off the scene that is then thrown
/// away. That leaves their meshes and textures in the caches, ahead of the game's first level. The warm-up may be
/// spread over several frames, and the tree is never seen from the scene's root.
void Rehearse(MiniGameManager& (*build)(Node& root), const std::function<void(Node& stage)>& levels = {});

}  // namespace zestivo
