#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace zestivo::slice_the_pepper {

// The belt's top is at y = 0. It runs towards -z and ends at z = 0, in front of the chef.
inline constexpr float kBeltWidth = 2.7f;
inline constexpr float kBeltLength = 18;
inline constexpr float kSlatLength = 0.62f;
inline constexpr float kCounterTop = -0.7f;
inline constexpr float kKnifeZ = 4.3f;
/// Above the knife's mount, which lies so far under the belt that a stroke ends with the edge on the rubber.
inline constexpr float kKnifeRestHeight = 1.92f;
/// Where refused peppers end up.
inline constexpr Vec3 kScrapPlate{2.55f, kCounterTop, 1.0f};

struct Decor {
  Color wall;
  Color lightTile;
  Color darkTile;
};

/// The room and the belt's frame: everything that stands still.
void AddKitchen(Node& stage, const Decor& decor);

/// The belt's rubber, which scrolls at `speed`.
Node& AddBeltSurface(Node& stage, float speed);

}  // namespace zestivo::slice_the_pepper
