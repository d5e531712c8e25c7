/*
 * Slides the platform to the target's local position, then tells the running controller to finish.
 */
#include "game/minigames/rolling_pepper/platform_controller.h"

#include "engine/animation/tween.h"
#include "game/minigames/rolling_pepper/rolling_pepper_controller.h"

namespace zestivo::rolling_pepper {

void PlatformController::Platform_Start(float moveTime) {
  Tween::MoveLocal(*_platformModel, _platformMoveTarget->LocalPosition(), moveTime).OnComplete([] {
    // The run can outlast the controller, so the reference is checked first.
    if (RollingPepperController::Instance) RollingPepperController::Instance->Finish();
  });
}

}  // namespace zestivo::rolling_pepper
