#pragma once

#include "engine/render/camera.h"

namespace zestivo::InputPositionUtil {

/// Where the ray through a screen point meets the level plane at that height. Meant for a camera that looks down on it.
inline Vec3 ScreenToWorldPosition(Vec2 screenPos, const Camera& targetCam, float targetPositionY) {
  const Ray ray = targetCam.ScreenRay(screenPos);
  return ray.At((ray.origin.y - targetPositionY) / std::abs(ray.direction.y));
}

}  // namespace zestivo::InputPositionUtil
