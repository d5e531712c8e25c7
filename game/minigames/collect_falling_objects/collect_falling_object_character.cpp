/*
 * Moves the catcher by connecting and disconnecting two signals. Init ties the target and the
 * model together in a LerpFollow; from Moving_Start on, drags push the target and frame updates
 * pull the model after it, until Moving_Stop cuts both. Before Init, starting and stopping do
 * nothing.
 */
#include "game/minigames/collect_falling_objects/collect_falling_object_character.h"

#include "engine/core/time.h"
#include "game/framework/haptics/vibration_manager.h"

namespace zestivo::collect_falling_objects {

void CollectFallingObjectCharacter::Init(CollectFallingObjectsInputHandler& inputHandler) {
  _inputHandler = inputHandler;
  Node& target = Target();
  const Vec3 start = Model().LocalPosition();
  target.SetLocalPosition(start);
  _follow.emplace(target, Model(),
                  LerpFollow::Settings{.stepPerPixel = {_settings.targetStepSize, 0},
                                       .min = {_settings.xClampMin, 0},
                                       .max = {_settings.xClampMax, 0},
                                       .sharpness = _settings.lerpMultiplier},
                  start);
}

void CollectFallingObjectCharacter::Moving_Start() {
  // Without the second test, a repeated start would connect both handlers again.
  if (!_follow || _follow->IsMoving()) return;
  _follow->Start();
  _inputHandler->OnDrag.Connect(this, &CollectFallingObjectCharacter::Move);
  OnUpdated.Connect(this, &CollectFallingObjectCharacter::ControlCharacterWithLerp);
}

void CollectFallingObjectCharacter::Moving_Stop() {
  if (!_follow || !_follow->IsMoving()) return;
  _follow->Stop();
  if (_inputHandler) _inputHandler->OnDrag.Disconnect(this, &CollectFallingObjectCharacter::Move);
  OnUpdated.Disconnect(this, &CollectFallingObjectCharacter::ControlCharacterWithLerp);
}

// Vertical movement is dropped here. `_follow` is used unchecked, which holds for the signal
// because it is connected after Init; a direct caller must have run Init too.
void CollectFallingObjectCharacter::Move(const PointerEvent& event) { _follow->Drag({event.delta.x, 0}); }

void CollectFallingObjectCharacter::ControlCharacterWithLerp() { _follow->Follow(Time::Delta()); }

void CollectFallingObjectCharacter::Eat() {
  VibrationManager::Vibrate(HapticKind::HeavyImpact);
  _settings.animator->SetTrigger(kEat);
}

void CollectFallingObjectCharacter::Puke() {
  VibrationManager::Vibrate(HapticKind::Failure);
  _settings.animator->SetTrigger(kPuke);
}

}  // namespace zestivo::collect_falling_objects
