/*
 * Moves the crosshair after the cannon's aim and then looks along its forward axis for a duck.
 * What the ray strikes sets the colour, the target and the vibration together.
 */
#include "game/minigames/pepper_shoot/indicator_target_controller.h"

#include "engine/physics/physics.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/pepper_shoot/duck_behaviour.h"
#include "game/minigames/pepper_shoot/layers.h"

namespace zestivo::pepper_shoot {

void IndicatorTargetController::Initialize() {
  isItGreen = false;
  _targetPosition = GetNode().Position();
  _velocity = kZero;
  Paint(_settings.redCross);
}

void IndicatorTargetController::OnLateUpdate() {
  Node& node = GetNode();
  const Vec3 follow = _settings.crosshairFollowTransform->Position();
  // Takes x and y from the aim but keeps its own z, so the crosshair stays in its plane.
  _targetPosition = {follow.x, follow.y, node.Position().z};
  // The velocity is a member because SmoothDamp carries it from one frame to the next.
  node.SetPosition(SmoothDamp(node.Position(), _targetPosition, _velocity, kSmoothTime, Time::Delta()));
  Look();
}

void IndicatorTargetController::Look() {
  const Node& node = GetNode();
  // Bags are masked out, or one in flight would hide the duck behind it.
  const std::optional<RayHit> hit = Physics::Raycast(
      {node.Position(), node.Forward()}, {.maxDistance = kRayLength, .layers = kAllLayers & ~MaskOf(kBagLayer)});
  if (!hit) return;
  const Node& struck = hit->collider->GetNode();
  if (struck.Layer() == kDuckLayer) {
    // Tested before the flag is set, so the phone vibrates once as a duck comes into view and not
    // at every frame.
    if (!_duckInVision) VibrationManager::Vibrate(HapticKind::RigidImpact);
    _duckInVision = true;
    // The collider may sit on a child node, so the duck is looked for among its parents.
    _duckOnTarget = struck.FindInParents<DuckBehaviour>();
    Paint(_settings.greenCross);
    isItGreen = true;
  } else {
    if (_duckInVision) VibrationManager::Vibrate(HapticKind::LightImpact);
    Paint(_settings.redCross);
    isItGreen = false;
    _duckInVision = false;
    _duckOnTarget = {};
  }
}

void IndicatorTargetController::Paint(Color color) {
  for (Material& material : _settings.crossHair->Materials) material.color = color;
}

}  // namespace zestivo::pepper_shoot
