#pragma once

#include "engine/animation/tween.h"
#include "engine/core/geometry.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/camera.h"
#include "game/minigames/peppermeter/consumable_type.h"
#include "game/minigames/peppermeter/peppermeter_input_manager.h"

namespace zestivo::peppermeter {

/// Something on the counter that the player can drag to the eater. Its node carries a solid collider, which the finger
/// picks, and the eater's trigger takes it while it is dragged. Released anywhere else, it flies home.
class PeppermeterEatableObject final : public Component, public ContactListener {
 public:
  struct Settings {
    ConsumableType type = ConsumableType::NormalPepper;
    float returnSpeed = 0.3f;  ///< Seconds of the way home.
    float placeSpeed = 0.25f;  ///< Seconds of the way into the mouth.
    Ref<PeppermeterInputManager> inputManager;
  };

  explicit PeppermeterEatableObject(const Settings& settings)
      : ConsumableType(settings.type),
        _returnSpeed(settings.returnSpeed),
        _placeSpeed(settings.placeSpeed),
        _inputManager(settings.inputManager) {}

  void Initialize(Camera& camera, Node& plane);
  /// Stops listening to the finger.
  void Dispose();

  void OnObjectSelected(const PointerEvent& event);
  void OnObjectDragged(const PointerEvent& event);
  void OnObjectReleased(Vec3 delta);
  Ray GenerateTouchRay(Vec2 screenPosition) const;
  void FreePositionSet(const Ray& ray, float distance);

  bool IsMoving() const { return _moving; }
  /// On its way into the mouth, or gone.
  bool IsEaten() const { return _eaten; }

  const zestivo::peppermeter::ConsumableType ConsumableType;
  Ref<zestivo::Camera> Camera;
  bool IsInteractable = false;
  Ref<Node> Plane;

  Signal<zestivo::peppermeter::ConsumableType> OnEaten;
  /// The finger took it up.
  Signal<> Grabbed;

 private:
  void OnTriggerEnter(Collider& other) override;

  float _returnSpeed;
  float _placeSpeed;
  Ref<PeppermeterInputManager> _inputManager;
  zestivo::Plane _objPlane;
  Vec3 _firstTouchPoint{0};
  Ref<Node> _touchObj;
  bool _moving = false;
  Vec3 _initialPos{0};
  bool _eaten = false;
  Tween _homing;
};

}  // namespace zestivo::peppermeter
