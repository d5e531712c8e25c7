#pragma once

#include "engine/scene/node.h"

// The interface toolkit itself, without the game's screens.
namespace zestivo::gallery {

/// Text at every size and in every style, and in the world.
void BuildLettering(Node& stage);
/// Slicing, filling, tiling, clipping and fading.
void BuildImages(Node& stage);
void BuildQuestionDialog(Node& stage);
void BuildPageDialog(Node& stage);
/// A scrolling list, a text field with focus, an open dropdown, rich text in layouts, and a window above them.
void BuildWidgets(Node& stage);

}  // namespace zestivo::gallery
