#pragma once

#include "engine/scene/node.h"

// The developer console, over the game, as a tester sees it.
namespace zestivo::gallery {

/// The logs panel with lines of every type, after an exception has marked the corner button.
void BuildConsoleLogs(Node& stage);
/// The same, with a tapped row's condition and stack trace in the details pane.
void BuildConsoleLogDetails(Node& stage);

}  // namespace zestivo::gallery
