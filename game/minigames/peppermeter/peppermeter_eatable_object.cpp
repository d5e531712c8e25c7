/*
 * Turns presses, drags and releases into moving one piece of food. A press that hits the object
 * starts a drag in a plane through it; from there it either flies home on release or enters the
 * eater's trigger, shrinks into the mouth and raises OnEaten. The _moving flag marks the drag, and
 * both release and trigger do nothing without it.
 */
#include "game/minigames/peppermeter/peppermeter_eatable_object.h"

#include "engine/physics/physics.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/peppermeter/peppermeter_eater_behaviour.h"

namespace zestivo::peppermeter {

// The node must already stand in its place, because its local position now becomes the home that
// every release returns to.
void PeppermeterEatableObject::Initialize(zestivo::Camera& camera, Node& plane) {
  Camera = camera;
  Plane = plane;
  _initialPos = GetNode().LocalPosition();
  IsInteractable = true;
  _inputManager->OnSelected.Connect(this, &PeppermeterEatableObject::OnObjectSelected);
  _inputManager->OnReleased.Connect(this, &PeppermeterEatableObject::OnObjectReleased);
  _inputManager->OnDrag.Connect(this, &PeppermeterEatableObject::OnObjectDragged);
}

void PeppermeterEatableObject::Dispose() {
  _inputManager->OnSelected.Disconnect(this, &PeppermeterEatableObject::OnObjectSelected);
  _inputManager->OnReleased.Disconnect(this, &PeppermeterEatableObject::OnObjectReleased);
  _inputManager->OnDrag.Disconnect(this, &PeppermeterEatableObject::OnObjectDragged);
}

void PeppermeterEatableObject::OnObjectSelected(const PointerEvent& event) {
  if (!IsInteractable) return;
  // A new gesture ends any that never saw its release.
  if (_moving) OnObjectReleased(kZero);
  // Every object hears every press, and answers only one that lands on itself. Triggers are reach, not things.
  const std::optional<RayHit> hit = Physics::Raycast(GenerateTouchRay(event.position), {.triggers = false});
  if (!hit || hit->collider->GetNode().Find<PeppermeterEatableObject>() != this) return;

  VibrationManager::Vibrate(HapticKind::LightImpact);
  // A flight home may still be running; left alone, it would pull against the finger and snap the
  // object home at its end.
  _homing.Cancel();
  _touchObj = GetNode();
  _objPlane = {_touchObj->Position(), Plane->Up()};
  const std::optional<Vec3> point = _objPlane.Intersect(Camera->ScreenRay(event.position));
  // Keeps the object from jumping to the finger: a node at x = 1 touched at x = 1.2 stores -0.2,
  // which each drag adds back.
  _firstTouchPoint = point ? _touchObj->Position() - *point : kZero;
  _moving = true;
  Grabbed.Raise();
}

void PeppermeterEatableObject::OnObjectDragged(const PointerEvent& event) {
  if (!IsInteractable || !_touchObj || !_moving) return;
  const Ray ray = Camera->ScreenRay(event.position);
  if (const std::optional<Vec3> point = _objPlane.Intersect(ray))
    FreePositionSet(ray, glm::distance(ray.origin, *point));
}

// IsInteractable stays true during the flight home, so the object can be caught again on the way.
// Eaten food has it false and returns here, so no flight home competes with the one into the
// mouth.
void PeppermeterEatableObject::OnObjectReleased(Vec3) {
  if (!IsInteractable || !_moving) return;
  _moving = false;
  _touchObj = nullptr;
  _homing = Tween::MoveLocal(GetNode(), _initialPos, _returnSpeed).OnComplete(this, [this] {
    GetNode().SetLocalPosition(_initialPos);
    IsInteractable = true;
  });
}

Ray PeppermeterEatableObject::GenerateTouchRay(Vec2 screenPosition) const {
  const Vec3 near = Camera->ScreenToWorld({screenPosition, Camera->Lens.nearPlane});
  const Vec3 far = Camera->ScreenToWorld({screenPosition, Camera->Lens.farPlane});
  return {near, glm::normalize(far - near)};
}

void PeppermeterEatableObject::FreePositionSet(const Ray& ray, float distance) {
  _touchObj->SetPosition(ray.At(distance) + _firstTouchPoint);
}

void PeppermeterEatableObject::OnTriggerEnter(Collider& other) {
  if (_eaten || !_moving) return;
  const PeppermeterEaterBehaviour* eater = other.GetNode().Find<PeppermeterEaterBehaviour>();
  if (!eater) return;

  _eaten = true;
  _moving = false;
  _touchObj = nullptr;
  IsInteractable = false;
  Node& node = GetNode();
  // The mouth node needs a parent, which is dereferenced here.
  node.SetParent(*eater->Target->Parent());
  Tween::Scale(node, 0, _placeSpeed);
  Tween::Move(node, eater->Target->Position(), _placeSpeed).OnComplete(this, [this] {
    // Raised while the node is still active; listeners that look for food left on the counter must
    // wait until it is switched off below.
    OnEaten.Raise(ConsumableType);
    GetNode().SetActive(false);
  });
}

}  // namespace zestivo::peppermeter
