#pragma once

#include "game/art/scenery/stage.h"
#include "game/minigames/grill_master/food.h"

namespace zestivo::grill_master {

// Places are as the camera sees them, with +z away from the viewer. The torch's axes want a camera that looks along
// +x, and its swing a small world, so the whole set is turned and scaled.
inline constexpr float kScale = 0.3f;
inline constexpr Vec3 kSetEuler{0, 90, 0};
inline constexpr art::Shot kShot{.from = {0, 13.2f, -11.8f}, .at = {0, 3.4f, 1.6f}, .fieldOfView = 40};

/// The top of the bars.
inline constexpr float kGrateY = 2.45f;
inline constexpr Vec3 kGrateSize{6.2f, 0, 3.3f};
inline constexpr Vec3 kFoodPlace{0, kGrateY, -0.1f};
inline constexpr Vec3 kEaterPlace{0, 5.1f, 3.5f};
inline constexpr float kWallZ = 6.8f;

const Platter& ThePlatter();

}  // namespace zestivo::grill_master
