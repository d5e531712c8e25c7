/*
 * Steers the character in two stages: a drag event moves the target node through `_follow`, and
 * each `OnUpdated` draws the model towards it. Both handlers are connected between
 * MovingControl_Start and MovingControl_Stop, and Init must run before either, since they use the
 * input handler that it stores.
 */
#include "game/minigames/rolling_pepper/char_controller.h"

#include "engine/core/time.h"
#include "game/minigames/rolling_pepper/rolling_pepper_controller.h"

namespace zestivo::rolling_pepper {

CharController::CharController(Settings settings)
    : _animator(settings.animator),
      _characterModel(settings.characterModel),
      _characterTargetWithoutLerp(settings.characterTargetWithoutLerp),
      _characterTrigger(settings.characterTrigger),
      _follow(*settings.characterTargetWithoutLerp, *settings.characterModel,
              {.stepPerPixel = {settings.targetStepSize, 0},
               .min = {settings.xClampMin, 0},
               .max = {settings.xClampMax, 0},
               .sharpness = settings.lerpMultiplier}) {}

// `Instance` must already be set, which is why the controller assigns it before it calls this.
void CharController::Init() { _inputHandler = &RollingPepperController::Instance->InputHandler(); }

void CharController::MovingControl_Start() {
  _follow.Start();
  _inputHandler->OnDrag.Connect(this, &CharController::Move);
  OnUpdated.Connect(this, &CharController::ControlCharacterWithLerp);
}

void CharController::MovingControl_Stop() {
  _follow.Stop();
  _inputHandler->OnDrag.Disconnect(this, &CharController::Move);
  OnUpdated.Disconnect(this, &CharController::ControlCharacterWithLerp);
}

void CharController::Move(const PointerEvent& event) { _follow.Drag(event.delta); }

void CharController::ControlCharacterWithLerp() { _follow.Follow(Time::Delta()); }

}  // namespace zestivo::rolling_pepper
