/*
 * Two nodes share the work of a run: each frame the forward node travels down -z at the current
 * speed, while the body eases sideways inside it towards a target set by drags. InitializeMovement
 * has to come first, as it connects the input and records the start position. A selection then
 * starts the run, and StopMovement ends it.
 */
#include "game/minigames/chili_run/chili_run_movement.h"

#include "engine/animation/tween.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"

namespace zestivo::chili_run {

void ChiliRunMovement::InitializeMovement() {
  _settings.input->OnDrag.Connect(this, &ChiliRunMovement::OnObjectDragged);
  _settings.input->OnSelected.Connect(this, &ChiliRunMovement::OnObjectSelected);
  _isRunning = false;
  _isMovementFinish = false;
  _initialPosition = _targetMovementPosition = _finalPosition = _settings.movingObject->LocalPosition();
  _forwardSpeed = _settings.defaultForwardSpeed;
  _cameraOffset = 0;
  _currentSpeedLevel = 0;
}

void ChiliRunMovement::OnObjectSelected() {
  if (!_isRunning && !_isMovementFinish) _isRunning = true;
}

void ChiliRunMovement::OnObjectDragged(float deltaX) {
  if (_isMovementFinish) return;
  // The screen faces -z, so a drag to the right is towards -x.
  const float moved = _settings.controllerSensitivity * deltaX * (-100 / Screen::Width());
  // Clamping the target itself means a drag past the edge isn't stored up, so the first drag back
  // takes effect at once.
  _targetMovementPosition.x = std::clamp(_targetMovementPosition.x + moved, _settings.leftClamp, _settings.rightClamp);
}

void ChiliRunMovement::OnUpdate() {
  if (!_isRunning) return;
  const float seconds = Time::Delta();
  Node& body = *_settings.movingObject;
  _finalPosition = SmoothDamp(body.LocalPosition(), _targetMovementPosition, _velocity, kSmoothTime, seconds);
  const Vec3 forwardVelocity = Vec3(0, 0, -1) * _forwardSpeed;
  Node& forward = *_settings.forwardObject;
  forward.SetPosition(forward.Position() + forwardVelocity * seconds);
  _settings.cameraTransform->SetPosition({0, 0, forward.Position().z + _cameraOffset});
  body.SetLocalPosition({_finalPosition.x, _initialPosition.y, _initialPosition.z});
}

void ChiliRunMovement::StopMovement(std::function<void()> completed) {
  if (_isMovementFinish) return;
  // OnUpdate must fall silent before the tween starts, or it would overwrite the body's position
  // every frame.
  _isRunning = false;
  _isMovementFinish = true;
  Tween::Move(*_settings.movingObject, _settings.endMovementPosition->Position(), kFinishSlideSeconds)
      .OnComplete(std::move(completed));
}

void ChiliRunMovement::SetSpeed(int level) {
  // With the default speed of 10, level 2 gives 20 and a call for level 1 leaves it there; level 0
  // still drops it to 10.
  if (_currentSpeedLevel == 2 && level == 1) level = 2;
  _currentSpeedLevel = level;
  _forwardSpeed = _settings.defaultForwardSpeed + kSpeedStep * static_cast<float>(level);
}

}  // namespace zestivo::chili_run
