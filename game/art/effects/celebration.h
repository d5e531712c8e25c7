#pragma once

#include "engine/render/camera.h"

namespace zestivo::art {

/// Fires confetti cannons from both sides of the camera's picture, whatever the scale of the scene. It runs on unscaled
/// time for about three seconds and then removes itself.
void CelebrateWin(Camera& camera);

}  // namespace zestivo::art
