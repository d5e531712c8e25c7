#pragma once

#include <optional>

#include "engine/core/math.h"

namespace zestivo {

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  ///< Of unit length.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vec3 point;
  Vec3 normal = kUp;  ///< Of unit length.

  float SignedDistance(Vec3 to) const { return glm::dot(to - point, normal); }

  /// Where the ray meets the plane, if it ever does.
  std::optional<Vec3> Intersect(const Ray& ray) const {
    const float distance = -SignedDistance(ray.origin) / glm::dot(ray.direction, normal);
    if (!std::isfinite(distance) || distance < 0) return std::nullopt;
    return ray.At(distance);
  }
};

struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

/// An axis-aligned box, empty until it includes a point.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
};

}  // namespace zestivo
