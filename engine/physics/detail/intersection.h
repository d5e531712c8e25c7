#pragma once

#include <optional>

#include "engine/physics/detail/shape.h"

namespace zestivo::physics {

struct Impact {
  float fraction = 0;  ///< How much of the motion comes before it.
  Vec3 point;
  Vec3 normal;  ///< Out of what was hit.
};

/// Two triangle surfaces never overlap.
bool Overlap(const Volume& a, const Volume& b);

/// The first touch as `mover` slides by `motion`. What it is already deep inside is not hit.
std::optional<Impact> Sweep(const Volume& mover, Vec3 motion, const Volume& target);

/// The fraction is the distance along the ray. What the ray starts inside is not hit.
std::optional<Impact> CastRay(const Ray& ray, float reach, const Volume& target);

}  // namespace zestivo::physics
