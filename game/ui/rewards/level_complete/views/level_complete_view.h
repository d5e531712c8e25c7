#pragma once

#include "engine/scene/node.h"

namespace zestivo {

class LevelCompletePopupUI;

/// The popup, closed, with its item view hidden inside it. The progress view is built at each opening.
LevelCompletePopupUI& AddLevelCompletePopup(Node& parent);

}  // namespace zestivo
