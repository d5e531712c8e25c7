/*
 * Converts between world, view, viewport and screen space for one camera. Projection matrices and
 * point conversions both take their size from `HalfExtentAt`, so converted points match the
 * picture.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/screen.h"
#include "engine/scene/node.h"

namespace zestivo {

Roster<Camera>& Camera::Live() {
  static Roster<Camera> live;
  return live;
}

// With a design aspect of 0.5625, an aspect of 0.45 and a half height of 5, the factor is 1.25.
// That gives 6.25 by 2.8125, the same half width as 5 * 0.5625.
Vec2 Camera::HalfExtentAt(float distance) const {
  constexpr float kDesignAspect = Screen::kWidth / Screen::kMinHeight;
  const Vec2 size = Lens.target ? Vec2(Lens.target->Width(), Lens.target->Height()) : Screen::Size();
  const float aspect = size.x / size.y;
  const float designed = Lens.orthographic ? Lens.orthographicSize : distance * std::tan(Radians(Lens.fieldOfView) / 2);
  return Vec2(aspect, 1) * designed * std::max(1.0f, kDesignAspect / aspect);
}

// The conjugate undoes a unit rotation. The position is turned as well, because the matrix turns a
// point before it shifts it.
Mat4 Camera::ViewMatrix() const {
  const Quat undo = glm::conjugate(GetNode().Rotation());
  return ComposeMatrix(undo * -GetNode().Position(), undo, kOne);
}

Mat4 Camera::ProjectionMatrix(float farPlane) const {
  const Vec2 half = HalfExtentAt(Lens.nearPlane);
  return Lens.orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, Lens.nearPlane, farPlane)
                           : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, Lens.nearPlane, farPlane);
}

// In perspective the extent is 0 at the eye, where the middle is returned to avoid dividing by
// zero. Behind the eye it is negative, which mirrors x and y, so check z before using them.
Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 view = glm::conjugate(GetNode().Rotation()) * (world - GetNode().Position());
  const Vec2 half = HalfExtentAt(view.z);
  return {half.y == 0 ? Vec2(0.5f) : Vec2(view) / half * 0.5f + 0.5f, view.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  const Vec3 view((Vec2(viewport) * 2.0f - 1.0f) * HalfExtentAt(viewport.z), viewport.z);
  return GetNode().Position() + GetNode().Rotation() * view;
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(Screen::Size(), 1); }

Vec3 Camera::ScreenToWorld(Vec3 screen) const { return ViewportToWorld(screen / Vec3(Screen::Size(), 1)); }

Ray Camera::ScreenRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorld({screen, Lens.nearPlane});
  return {origin, Normalized(ScreenToWorld({screen, Lens.farPlane}) - origin)};
}

}  // namespace zestivo
