/*
 * Moves a target with the finger and lets the model ease after it. Drag events shift and clamp the
 * target at once; each frame then brings the model nearer, pulses while the tool is held, and
 * hands the tilt hook the target's offset.
 */
#include "game/minigames/shared/drag_tool/drag_tool.h"

#include "engine/core/time.h"
#include "game/framework/haptics/vibration_manager.h"

namespace zestivo {

void DragTool::OnStart() {
  _rig.inputManager->OnDrag.Connect(this, &DragTool::Move);
  _rig.inputManager->OnSelected.Connect(this, &DragTool::OnObjectSelected);
  _rig.inputManager->OnReleased.Connect(this, &DragTool::OnObjectRelease);
  // The target starts on the model, so the first drag does not make the tool jump.
  Place(*_rig.targetPosWithoutLerp, PlaceOf(*_rig.model));
}

void DragTool::Dispose() {
  _rig.inputManager->OnDrag.Disconnect(this, &DragTool::Move);
  _rig.inputManager->OnSelected.Disconnect(this, &DragTool::OnObjectSelected);
  _rig.inputManager->OnReleased.Disconnect(this, &DragTool::OnObjectRelease);
  _discontinuousPlaying = false;
}

void DragTool::Move(const PointerEvent& event) {
  _firstTouch = false;
  const Vec2 step = event.delta * _rig.stepSize;
  const Vec3 moved = PlaceOf(*_rig.targetPosWithoutLerp) + _handling.right * step.x + _handling.up * step.y;
  // The range bounds unsigned axes: with a maximum of 1, a move to 1.3 has an excess of 0.3, which
  // is taken off again without touching the third axis.
  const Vec2 excess = OnAxes(moved) - glm::clamp(OnAxes(moved), _rig.range.min, _rig.range.max);
  _charModelPos = moved - glm::abs(_handling.right) * excess.x - glm::abs(_handling.up) * excess.y;
  Place(*_rig.targetPosWithoutLerp, _charModelPos);
}

void DragTool::OnUpdate() {
  if (_firstTouch) return;
  MoveTargetWithLerp();
  Pulse();
  Tilt(OnAxes(_charModelPos) - _rig.range.Center());
}

void DragTool::MoveTargetWithLerp() {
  // At 1/60 s and a sensitivity of 15 this is 1 - 0.5^0.25, about 0.16.
  const float smoothTime = 1 - std::pow(0.5f, Time::Delta() * _rig.controlLerpSensitivity);
  Node& model = *_rig.model;
  Place(model, SmoothDamp(PlaceOf(model), PlaceOf(*_rig.targetPosWithoutLerp), _vel, smoothTime, Time::Delta()));
}

void DragTool::Pulse() {
  if (!_handling.pulsePeriod) return;
  // Time adds up while the finger is off too, so a press after a long enough rest pulses at once.
  _elapsed += Time::Delta();
  if (!_discontinuousPlaying || _elapsed < *_handling.pulsePeriod) return;
  _elapsed = 0;
  DiscontinuousVibration();
}

void DragTool::DiscontinuousVibration() {
  VibrationManager::Vibrate(_vibrateSwitch ? HapticKind::HeavyImpact : HapticKind::SoftImpact);
  _vibrateSwitch = !_vibrateSwitch;
}

void DragTool::Place(Node& node, Vec3 position) const {
  if (_handling.inLocalSpace) {
    node.SetLocalPosition(position);
  } else {
    node.SetPosition(position);
  }
}

Vec2 DragTool::OnAxes(Vec3 position) const {
  return {glm::dot(position, glm::abs(_handling.right)), glm::dot(position, glm::abs(_handling.up))};
}

}  // namespace zestivo
