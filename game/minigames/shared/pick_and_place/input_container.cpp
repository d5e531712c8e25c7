/*
 * Casts a ray at a press to find a piece, moves that piece with the same finger, and tells it
 * about the press, the drags and the release. The press fixes the finger, a plane through the
 * piece and the grab offset, which later drags rely on. Where the finger's ray yields no place,
 * the piece stays put and is not notified.
 */
#include "game/minigames/shared/pick_and_place/input_container.h"

#include "engine/physics/physics.h"
#include "engine/ui/touch_surface.h"

namespace zestivo::pick_and_place {
namespace {

/// From the near clip plane through the point to the far one.
Ray PickRay(const Camera& camera, Vec2 screen) {
  const Vec3 origin = camera.ScreenToWorld({screen.x, screen.y, camera.Lens.nearPlane});
  const Vec3 far = camera.ScreenToWorld({screen.x, screen.y, camera.Lens.farPlane});
  return {origin, glm::normalize(far - origin)};
}

/// Along the ray, until its height or depth differs from the origin's by `offset`; the angle is taken unsigned.
std::optional<Vec3> AlongTo(const Ray& ray, float offset, float sine) {
  // For a unit direction, its part along the axis is the sine of the angle to the plane. From
  // height 10 to a piece at 2, a slope of 0.8 gives 8 / 0.8 = 10 units along the ray.
  const float distance = offset / sine;
  // A ray parallel to the plane divides by 0 and never arrives.
  if (!std::isfinite(distance)) return std::nullopt;
  return ray.origin + ray.direction * distance;
}

}  // namespace

void InputContainer::OnPointerDown(const PointerEvent& event) {
  // A second finger is turned away here while a piece is held.
  if (!Enabled || _touchObj) return;
  const Camera& camera = *_settings.camera;
  const std::optional<RayHit> hit = Physics::Raycast(PickRay(camera, event.position));
  if (!hit || !hit->collider) return;
  IInteractable* piece = hit->collider->GetNode().Find<IInteractable>();
  if (!piece || !piece->AllowInteract()) return;
  _touchObj = piece;
  _finger = event.id;
  const Vec3 held = piece->GetNode().Position();
  _objPlane = {held, -camera.GetNode().Forward()};
  const std::optional<Vec3> point = _objPlane.Intersect(camera.ScreenRay(event.position));
  // Keeps the piece from jumping to the finger: one at x 5 taken at 4.8 stays 0.2 ahead of it.
  _firstTouchPoint = point ? held - *point : kZero;
  piece->OnPointerDown();
}

std::optional<Vec3> InputContainer::PlaceFor(Vec2 screen) const {
  const Ray ray = _settings.camera->ScreenRay(screen);
  const std::optional<Vec3> onPlane = _objPlane.Intersect(ray);
  // This applies to all three modes, even those that don't use the point on the plane.
  if (!onPlane) return std::nullopt;
  const Vec3 held = _touchObj->GetNode().Position();
  switch (_settings.positionSetType) {
    case PositionSetType::Free:
      return *onPlane + _firstTouchPoint;
    case PositionSetType::StaticY:
      // Measured from the piece's present height, which the move therefore preserves. No grab
      // offset is added, so the piece's origin goes to the finger's ray; `StaticZ` works alike.
      return AlongTo(ray, ray.origin.y - held.y, std::abs(ray.direction.y));
    case PositionSetType::StaticZ:
      return AlongTo(ray, held.z - ray.origin.z, std::abs(ray.direction.z));
  }
  return std::nullopt;
}

void InputContainer::OnPointerDrag(const PointerEvent& event) {
  if (!Enabled || !_touchObj || event.id != _finger) return;
  const std::optional<Vec3> place = PlaceFor(event.position);
  if (!place) return;
  _touchObj->GetNode().SetPosition(*place);
  _touchObj->OnDrag();
}

void InputContainer::OnPointerUp(const PointerEvent& event) {
  if (!Enabled || event.id != _finger) return;
  IInteractable* piece = _touchObj.Get();
  // The hold is cleared before the callback, so `Held` is already null when the piece hears of its
  // release.
  _touchObj = {};
  _finger = -1;
  if (piece) piece->OnPointerUp();
}

InputContainer& AddInputContainer(Node& root, Camera& camera, PositionSetType positionSetType) {
  return AddTouchSurface(root, "Input")
      .GetNode()
      .Add<InputContainer>({.camera = camera, .positionSetType = positionSetType});
}

}  // namespace zestivo::pick_and_place
