#pragma once

#include "engine/core/geometry.h"
#include "engine/input/pointer_handler.h"
#include "engine/render/camera.h"
#include "game/minigames/shared/pick_and_place/interactable.h"

namespace zestivo::pick_and_place {

/// Takes up the piece under the finger with a ray from the camera, carries it and lets it go. Put it on a surface
/// that covers the play area, as `AddInputContainer` does.
///
/// One finger holds one piece: while it does, other fingers neither take up a piece nor move or drop the held one.
class InputContainer final : public Component, public PointerHandler {
 public:
  struct Settings {
    Ref<Camera> camera;
    PositionSetType positionSetType = PositionSetType::Free;
  };

  explicit InputContainer(Settings settings) : _settings(std::move(settings)) {}

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  /// Null while nothing is held.
  IInteractable* Held() const { return _touchObj.Get(); }

  /// While false, presses, drags and releases do nothing.
  bool Enabled = true;

 private:
  /// Where the held piece goes for the finger at that point, if anywhere.
  std::optional<Vec3> PlaceFor(Vec2 screen) const;

  Settings _settings;
  Plane _objPlane;
  Vec3 _firstTouchPoint{0};
  Ref<IInteractable> _touchObj;
  int _finger = -1;
};

/// A surface over the whole screen that carries the container.
InputContainer& AddInputContainer(Node& root, Camera& camera, PositionSetType positionSetType);

}  // namespace zestivo::pick_and_place
