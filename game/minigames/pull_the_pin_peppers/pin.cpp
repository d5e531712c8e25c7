/*
 * Slides the handle's parent between its starting place and the target, and tells listeners as
 * each move begins.
 */
#include "game/minigames/pull_the_pin_peppers/pin.h"

#include "game/framework/haptics/vibration_manager.h"

namespace zestivo::pull_the_pin_peppers {
namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

void Pin::OnCreate() {
  PlayerInputBase::OnCreate();
  _initialPos = GetNode().Parent()->Position();
}

void Pin::OnObjectDragged(const PointerEvent&) {
  // `_used` changes only when a slide ends, so a drag begun in mid-move asks for the same end
  // again.
  if (!_tween || std::exchange(_released, false)) Slide(!_used);
}

void Pin::Slide(bool out) {
  VibrationManager::TriggerVibration({HapticKind::LightImpact}, 1, false, 1, false);
  _tween = Tween::Move(*GetNode().Parent(), out ? Target : _initialPos, kSlideSeconds).OnComplete(this, [this, out] {
    VibrationManager::ReleaseVibration();
    _used = out;
  });
  MoveStarted.Raise();
}

}  // namespace zestivo::pull_the_pin_peppers
