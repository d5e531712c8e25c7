/*
 * Turns the first drag on a pin's handle into a slide of the whole pin to its target, and ends the
 * tutorial with it.
 */
#include "game/minigames/pull_the_pin_peppers/bales/pull_the_pin.h"

#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/pull_the_pin_peppers/bales/pin_mini_game_manager.h"

namespace zestivo::pull_the_pin_peppers::bales {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kTutorialDelay = 2;

}  // namespace

void PullThePin::OnCreate() {
  PlayerInputBase::OnCreate();
  _used = false;
  _easyTutorialHandler = GetNode().Find<EasyTutorialHandler>();
  if (_easyTutorialHandler) {
    _easyTutorialHandler->ShowWithCustomCamera(0, PinMiniGameManager::Instance->MiniGameCamera(), kTutorialDelay);
  }
}

void PullThePin::OnObjectDragged(const PointerEvent&) {
  // `_tween` is never emptied, so it bars a second drag from the first one on; `_used` follows
  // only when the slide ends.
  if (_tween || _used) return;
  if (_easyTutorialHandler) _easyTutorialHandler->Finish();
  VibrationManager::Vibrate(HapticKind::LightImpact);
  _tween = Tween::Move(*GetNode().Parent(), Target, kSlideSeconds).OnComplete(this, [this] {
    VibrationManager::ReleaseVibration();
    _used = true;
  });
  // Raised as the slide begins, while `IsOut()` is still false.
  MoveStarted.Raise();
}

}  // namespace zestivo::pull_the_pin_peppers::bales
