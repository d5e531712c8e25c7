#pragma once

#include <span>

#include "game/art/characters/eater_look.h"
#include "game/art/shapes/shape.h"

namespace zestivo::collect_peppers {

/// Every tool is a crescent of this radius around the origin that opens towards +z, standing on y = 0.
inline constexpr float kCupRadius = 2.45f;
/// How far the crescent reaches round to either side, in degrees.
inline constexpr float kCupSpan = 84;

/// A point of the crescent, from its left tip at -1 to its right tip at 1.
inline Vec3 OnCup(float along, float height = 0, float radius = kCupRadius) {
  const float angle = Radians(kCupSpan * along);
  return {radius * std::sin(angle), height, -radius * std::cos(angle)};
}

/// A tool to sweep with, and the eater who comes with it.
struct ToolLook {
  const char* name;
  art::Shape (*shape)();
  float portraitYaw;  ///< Turns its best side to the viewer.
  art::EaterLook eater;
};

/// By item index.
std::span<const ToolLook> ToolLooks();

}  // namespace zestivo::collect_peppers
