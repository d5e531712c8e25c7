#pragma once

#include "engine/scene/node.h"

namespace zestivo::slice_the_pepper {

// The belt's top is at y = 0. It runs towards -z and ends at z = 0, in front of the chef.
inline constexpr float kBeltWidth = 2.7f;
inline constexpr float kBeltLength = 16;
inline constexpr float kSlatLength = 0.62f;
inline constexpr float kCounterTop = -0.7f;
/// Where refused peppers end up.
inline constexpr Vec3 kScrapPlate{2.55f, kCounterTop, 1.0f};

/// The room and the belt's frame: everything that stands still.
void AddKitchen(Node& stage, int variant);

/// The belt's rubber, which scrolls at `speed`.
Node& AddBeltSurface(Node& stage, float speed);

}  // namespace zestivo::slice_the_pepper
