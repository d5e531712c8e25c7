#pragma once

#include "engine/scene/node.h"

// The developer console's panels, over a board that stands for the game.
namespace zestivo::gallery {

/// The commands panel at its top, after a call whose number did not read.
void BuildCommandsPanelTop(Node& stage);
/// The commands panel halfway down, with the list of log levels open.
void BuildCommandsPanelMiddle(Node& stage);
/// The commands panel at its end.
void BuildCommandsPanelEnd(Node& stage);

}  // namespace zestivo::gallery
