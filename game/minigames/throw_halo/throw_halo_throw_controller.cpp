/*
 * Converts finger movement into the points of the flight path. A press resets the points and shows
 * the dots, each drag recomputes both points from the whole distance since the press, and the
 * release starts the flight.
 */
#include "game/minigames/throw_halo/throw_halo_throw_controller.h"

#include "game/framework/haptics/vibration_manager.h"

namespace zestivo::throw_halo {

void ThrowHaloThrowController::OnPointerDown(const PointerEvent& event) {
  _isControlStart = true;
  SetPointsToStartPosition();
  _settings.parabolaController->ActivateGuideObjects(true);
  VibrationManager::Vibrate(HapticKind::Selection);
  _touchPositionStart = event.position * _settings.touchPositionMultiplier;
  PointControl(0, 0);
  _settings.slingshot->PlayPullAnim();
}

void ThrowHaloThrowController::OnDrag(const PointerEvent& event) {
  const Vec2 difference = _touchPositionStart - event.position * _settings.touchPositionMultiplier;
  PointControl(difference.x, difference.y);
}

void ThrowHaloThrowController::OnPointerUp(const PointerEvent&) {
  // With two fingers down, the first release throws and the second is ignored here.
  if (!_isControlStart) return;
  VibrationManager::Vibrate(HapticKind::MediumImpact);
  _settings.parabolaController->ActivateGuideObjects(false);
  _settings.parabolaController->FollowParabola();
  _settings.gamePlay->OnThrowBegan();
  _isControlStart = false;
  _settings.slingshot->PlayReleaseAnim();
}

void ThrowHaloThrowController::PointControl(float x, float y) {
  const float endX = std::clamp(HorizontalThrowPower * (PointEndMaxX - PointEndMinX) * x, PointEndMinX, PointEndMaxX);
  // Must come first, since it sets the depth and the height used below. With a multiplier of
  // -0.00033, a pull of 300 units gives y = -0.099, an end at z = 10.7 and a middle 2.67 high.
  VerticalControl(y);
  _settings.endPoint->SetLocalPosition({endX, PointEndY, _pointEndZ});
  _settings.midPoint->SetLocalPosition({endX * 0.7f, _pointMidY, _pointEndZ * 0.5f});
  // Clamped from zero, not from PointEndMinZ, so the sling follows short pulls too: 100 units give
  // 3.56 here, while the path still ends at 5.
  if (_isControlStart) Aimed.Raise({endX, std::clamp(_verticalInput, 0.0f, PointEndMaxZ)});
  _settings.slingshot->GetNode().LookAt(_settings.midPoint->Position());
}

void ThrowHaloThrowController::VerticalControl(float y) {
  _verticalInput = VerticalThrowPower * (PointEndMaxZ - PointEndMinZ) * y;
  _pointEndZ = std::clamp(_verticalInput, PointEndMinZ, PointEndMaxZ);
  _pointMidY = std::clamp(VerticalThrowPower * (PointMidMaxY - PointMidMinY) * y, PointMidMinY, PointMidMaxY);
}

void ThrowHaloThrowController::SetPointsToStartPosition() {
  _settings.midPoint->SetPosition(_settings.point2Start->Position());
  _settings.endPoint->SetPosition(_settings.point3Start->Position());
}

}  // namespace zestivo::throw_halo
