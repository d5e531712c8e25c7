#pragma once

#include "game/ui/rewards/chests/chest_opening_meta_mini_game_manager.h"

namespace zestivo {

class Canvas;

/// Builds the chest room, closed, with all its meshes. `popups` is hidden while it is open: a popup that came up as the
/// last key was tapped would wait above the room for game time, and keep every touch from it.
ChestOpeningMetaMiniGameManager& AddChestRoom(Node& parent, Canvas& popups);

}  // namespace zestivo
