/*
 * Starts and stops the ride: two followers carry rider and camera along the river, while
 * LerpFollow moves the target by the drag and the model after it. Move and Stop connect and
 * disconnect the same two handlers, so steering works only between them.
 */
#include "game/minigames/fly_board_river/player_character.h"

#include "game/minigames/fly_board_river/input_container.h"

namespace zestivo::fly_board_river {

PlayerCharacter::PlayerCharacter(const Settings& settings)
    : _settings(settings),
      _follow(*settings.characterModel, *settings.realCharacterModel,
              {.stepPerPixel = Vec2(kStepPerPixel),
               .min = kMin,
               .max = kMax,
               .sharpness = settings.controlLerpSensitivity}) {}

// Reads `characterMoveSpeed` once, so a later change to it has no effect until the next call.
void PlayerCharacter::Move() {
  IdleAnim();
  _settings.splineFollower->SetSpeed(characterMoveSpeed);
  _settings.cameraSplineFollower->SetSpeed(characterMoveSpeed);
  _follow.Start();
  // Once, however often the ride starts again.
  InputContainer::OnDragInput.Disconnect(this, &PlayerCharacter::ControlCharacter);
  Updated.Disconnect(this, &PlayerCharacter::ControlCharacterWithLerp);
  InputContainer::OnDragInput.Connect(this, &PlayerCharacter::ControlCharacter);
  Updated.Connect(this, &PlayerCharacter::ControlCharacterWithLerp);
}

void PlayerCharacter::Stop() {
  _settings.splineFollower->SetSpeed(0);
  _settings.cameraSplineFollower->SetSpeed(0);
  _follow.Stop();
  InputContainer::OnDragInput.Disconnect(this, &PlayerCharacter::ControlCharacter);
  Updated.Disconnect(this, &PlayerCharacter::ControlCharacterWithLerp);
}

// Takes the finger's movement, not its place: 100 pixels ask for 100 * 0.05 = 5 units.
void PlayerCharacter::ControlCharacter(const PointerEvent& event) { _follow.Drag(event.delta); }

void PlayerCharacter::ControlCharacterWithLerp() { _follow.Follow(Time::Delta()); }

void PlayerCharacter::IdleAnim() { _settings.characterAnimator->SetTrigger("Idle"); }

void PlayerCharacter::FailAnim() { _settings.characterAnimator->SetTrigger("Fail"); }

// Fractions of the whole course, with the camera behind the rider; speeds stay as they are.
void PlayerCharacter::ResetPosition() {
  _settings.splineFollower->SetFraction(0.995f);
  _settings.cameraSplineFollower->SetFraction(0.98f);
}

}  // namespace zestivo::fly_board_river
