#pragma once

#include "engine/scene/node.h"

namespace zestivo::wheel_of_fortune {

/// Where the middle of a wheel hangs on the stand.
inline constexpr Vec3 kAxle{0, 4.55f, 0};

/// The fairground booth: ring, stand, striped tent, bunting and balloons.
void AddTent(Node& stage);

}  // namespace zestivo::wheel_of_fortune
