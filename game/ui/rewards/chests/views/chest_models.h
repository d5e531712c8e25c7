#pragma once

#include "game/art/shapes/shape.h"

namespace zestivo::art {

/// Where the lid turns, on a chest that stands on y = 0 and faces -z.
inline constexpr Vec3 kChestHinge{0, 0.9f, 0.62f};

Shape ChestBody(Color wood);
/// About its hinge.
Shape ChestLid(Color wood);
/// What shows inside an open chest.
Shape ChestHoard();
/// For the lid of the rewarded chest, about the hinge.
Shape ChestJewels();

}  // namespace zestivo::art
