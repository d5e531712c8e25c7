#pragma once

#include "game/framework/hosting/mini_game_manager.h"
#include "game/minigames/shared/drag_tool/drag_tool.h"

namespace zestivo {

// What the template of every drag-tool game sets up.

/// An adapter that takes touches anywhere on the screen.
DragToolInput& AddDragToolInput(Node& root);

/// The hand shows a drag between two points of the world, from the tool to where it works, until the player has dragged
/// the tool a fair way.
void AddDragTutorial(MiniGameManager& game, DragToolInput& input, Vec3 from, Vec3 to);

}  // namespace zestivo
