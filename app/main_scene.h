#pragma once

#include "app/scene_content.h"

namespace zestivo {

/// Builds the game's one scene. It shows the loading screen, and starts when remote configuration has completed.
void BuildMainScene(const SceneContent& content);

}  // namespace zestivo
