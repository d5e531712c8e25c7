/*
 * Supplies the scalar, vector and rotation helpers for angles in degrees and for movement over
 * time. Normalized turns a vector too short to have a direction into kZero, and the rotation
 * builders rely on that to answer such input with no rotation instead of NaN.
 */
#include "engine/core/math.h"

namespace zestivo {
namespace {

constexpr float kTiny = 1e-6f;

// Crossing with kUp would nearly vanish for a vector close to vertical, so those use kBack.
Vec3 AnyPerpendicular(Vec3 unit) { return glm::normalize(glm::cross(std::abs(unit.y) < 0.9f ? kUp : kBack, unit)); }

}  // namespace

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Repeat(-30, 360) gives 330. A tiny negative value can round up to length itself, and a length
  // of 0 gives NaN; both come out as 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 10 to 350 the wrapped turn is 340, which becomes -20. Results lie above -180 and go up to
  // 180.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec2 Normalized(Vec2 vector) { return Vec2(Normalized(Vec3(vector, 0))); }

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kTiny * kTiny ? vector / length : kZero;
}

// The arctangent stays accurate near 0 and 180 degrees, where an arccosine loses digits, and the
// vectors need not be of unit length.
float AngleBetween(Vec3 a, Vec3 b) { return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

// The rightmost factor acts first: z, then x, then y. ToEuler undoes exactly this order, so the
// two must change together.
Quat FromEuler(Vec3 degrees) {
  return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
         glm::angleAxis(Radians(degrees.z), kForward);
}

// Pitch is taken between -90 and 90 before wrapping, so other angles may come back for the same
// rotation: (120, 0, 0) returns as (60, 180, 180).
Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float cosPitch = std::hypot(axes[2].x, axes[2].z);
  Vec3 radians{std::atan2(-axes[2].y, cosPitch), 0, 0};
  if (cosPitch > 1e-3f) {
    radians.y = std::atan2(axes[2].x, axes[2].z);
    radians.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    // Looking straight up or down, y and z turn about the same line and cannot be told apart, so z
    // stays 0 and y takes the whole turn.
    radians.y = std::atan2(-axes[0].z, axes[0].x);
  }
  // Rounding must not turn an angle of zero into 359.9999.
  const auto wrap = [](float angle) { return std::abs(angle) < kTiny ? 0 : Repeat(Degrees(angle), 360); };
  return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  const Vec3 side = glm::cross(up, z);
  // When up is parallel to forward or zero, the cross product gives no side, so any perpendicular
  // will do.
  const Vec3 x = glm::length(side) > kTiny ? glm::normalize(side) : AnyPerpendicular(z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const float cosine = glm::dot(a, b);
  // For opposite directions the quaternion below would be close to zero and could not be
  // normalized. Every perpendicular axis is then equally right.
  if (cosine < -1 + kTiny) return AngleAxis(180, AnyPerpendicular(a));
  // Normalizing this sum gives the half angle without trigonometry: at 90 degrees it is 1 and a
  // unit axis, which scale to 0.707 each, the cosine and sine of 45 degrees.
  return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

// Moves like a critically damped spring. The caller keeps velocity between calls, as each step
// reads and updates it.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float seconds) {
  const float omega = 2 / std::max(0.0001f, smoothTime);
  const float x = omega * seconds;
  // Approximates exp(-x), and stays between 0 and 1 for any step that is not negative.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vec3 change = current - target;
  const Vec3 drift = (velocity + omega * change) * seconds;
  velocity = (velocity - omega * drift) * decay;

  const Vec3 result = target + (change + drift) * decay;
  // A positive product means that the step went past the target; it then lands there and stops
  // instead of swinging back.
  if (glm::dot(target - current, result - target) <= 0) return result;
  velocity = kZero;
  return target;
}

}  // namespace zestivo
