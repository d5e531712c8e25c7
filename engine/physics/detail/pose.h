/*
 * Rigid placements, vector and box helpers, and the conversions between the engine's types and
 * Bullet's, all as plain values without shared state.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/geometry.h"

namespace zestivo::physics {

/// A rigid placement: no scale.
struct Pose {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;

  // Applies `inner` first: for a placement at (1, 0, 0) turned 90 degrees about y, an inner
  // position (0, 0, 1) ends at (2, 0, 0).
  Pose operator*(const Pose& inner) const { return {position + rotation * inner.position, rotation * inner.rotation}; }
  // The conjugate undoes a rotation only if the quaternion has unit length.
  Pose Inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }
  Pose MovedBy(Vec3 offset) const { return {position + offset, rotation}; }
  bool operator==(const Pose&) const = default;
};

/// False for what is not finite, and for what is so large that its square is not.
inline bool IsSane(Vec3 vector) { return std::isfinite(glm::dot(vector, vector)); }
inline bool IsSane(const Pose& pose) { return IsSane(pose.position) && std::isfinite(glm::length(pose.rotation)); }

inline Vec3 Limited(Vec3 vector, float maxLength) {
  const float length = glm::length(vector);
  // (3, 4, 0) limited to 2.5 becomes (1.5, 2, 0). A zero vector is not divided by its length
  // unless the limit is negative.
  return length > maxLength ? vector * (maxLength / length) : vector;
}

inline bool Intersect(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
         b.min.y <= a.max.y;
}

/// All that the box covers on its way.
inline Bounds Swept(const Bounds& bounds, Vec3 motion) {
  // Grows only on the sides moved towards: motion (2, -1, 0) adds 2 to max.x and takes 1 from
  // min.y.
  return {bounds.min + glm::min(motion, kZero), bounds.max + glm::max(motion, kZero)};
}

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

inline btTransform ToBullet(const Pose& pose) {
  const Quat& q = pose.rotation;
  // Bullet takes w last, `Quat` takes it first.
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Pose FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace zestivo::physics
