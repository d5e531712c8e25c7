/*
 * Turns pointer input into aim and shots. A press records where the drag starts, a drag only
 * computes target angles, and OnUpdate applies them while the finger is down. The release stores
 * the angles reached as the base of the next drag, then fires. Bags come from a queue that
 * FireBall rotates, and _fireEnable holds back shots during the cooldown.
 */
#include "game/minigames/pepper_shoot/duck_cannon_controller.h"

#include "engine/core/screen.h"
#include "game/framework/utilities/extensions.h"

namespace zestivo::pepper_shoot {
namespace {

/// The pointer's travel is divided by this before it becomes an angle.
constexpr float kInputDivider = 6;

/// Angles read back in [0, 360); above half a turn is the negative way round.
float Signed(float& degrees) {
  // Without this, a small negative angle read back as 350 would be clamped to the upper limit;
  // here it becomes -10. The argument is a reference, so the stored angle changes too.
  if (degrees > 180) degrees -= 360;
  return degrees;
}

}  // namespace

void DuckCannonController::Initialize() {
  UIInputEventHandlerDuckShoot& input = *_settings.inputEventHandler;
  input.OnSelected.Connect(this, &DuckCannonController::OnClick);
  input.OnDrag.Connect(this, &DuckCannonController::OnDrag);
  input.OnRelease.Connect(this, &DuckCannonController::OnRelease);
  _settings.crosshair->Initialize();
  _fireEnable = true;
  Extensions::AddRange(_waterBagsList, _settings.waterBags);
}

void DuckCannonController::OnClick(Vec3 position) {
  FinishTutorial.Raise();
  _onClickPosition = position;
  _currentDragPosition = position;
  _isMoving = true;
}

void DuckCannonController::OnDrag(Vec3 position) {
  _currentDragPosition = position;
  _inputDistanceX = (position.x - _onClickPosition.x) / kInputDivider;
  _inputDistanceY = (position.y - _onClickPosition.y) / kInputDivider;
  // The names follow the nodes, not the axes: _lastClickEulerX belongs to xObject, which turns
  // about y, and _lastClickEulerY to yObject, which pitches about x.
  const float yaw = Signed(_lastClickEulerX.y);
  const float pitch = Signed(_lastClickEulerY.x);
  // Dividing by the screen density makes the same finger travel turn the cannon equally on
  // different screens. At 430 dots per inch, a drag of 60 pixels gives 60 / 6 * 430 / 430 = 10
  // degrees.
  _targetValueXObject =
      std::clamp(yaw + kDistanceToAngleFactor * _inputDistanceX / Screen::kDpi, kClampValueXMin, kClampValueXMax);
  _targetValueYObject =
      std::clamp(pitch + _inputDistanceY * kDistanceToAngleFactor / Screen::kDpi, kClampValueYMin, kClampValueYMax);
}

void DuckCannonController::OnUpdate() {
  if (!_isMoving) return;
  _settings.yObject->SetLocalEuler({_targetValueYObject, 0, 0});
  _settings.xObject->SetLocalEuler({0, _targetValueXObject, 0});
}

void DuckCannonController::OnRelease(Vec3 /*position*/) {
  _isMoving = false;
  _lastClickEulerY = _settings.yObject->LocalEuler();
  _lastClickEulerX = _settings.xObject->LocalEuler();
  _inputDistanceX = _inputDistanceY = 0;
  FireBall(_settings.crosshair->GetNode().Position() + kForward * kAimBeyond);
}

void DuckCannonController::FireBall(Vec3 destination) {
  if (!_fireEnable || _waterBagsList.empty()) return;
  _fireEnable = false;
  fireEnablerTween = Tween::After(*this, kFireCoolDown, [this] { _fireEnable = true; });

  _bag = _waterBagsList.front();
  _waterBagsList.pop();
  Node& bag = _bag->GetNode();
  const Vec3 from = _settings.bagSpawnPoint->Position();
  bag.SetPosition(from);
  _fireDirection = glm::normalize(destination - from);
  bag.SetActive(true);
  _bag->Fire(_fireDirection);
  // The bag goes to the back of the queue, so bags are reused in the order they were fired. With
  // three bags and a cooldown of 0.3 seconds, the first can leave again after 0.9 seconds at the
  // earliest.
  _waterBagsList.push(_bag);
  Fired.Raise(*_bag);
}

void DuckCannonController::StopFiring() {
  // A cooldown still running would set _fireEnable again when it ends, so it has to be cancelled
  // too.
  fireEnablerTween.Cancel();
  _fireEnable = false;
}

void DuckCannonController::OnDisable() {
  if (!_settings.inputEventHandler) return;
  UIInputEventHandlerDuckShoot& input = *_settings.inputEventHandler;
  input.OnSelected.Disconnect(this, &DuckCannonController::OnClick);
  input.OnDrag.Disconnect(this, &DuckCannonController::OnDrag);
  input.OnRelease.Disconnect(this, &DuckCannonController::OnRelease);
}

}  // namespace zestivo::pepper_shoot
