/*
 * Moves a clamped target by drags and lets the model close in on it.
 */
#include "game/minigames/shared/lerp_follow.h"

namespace zestivo {

void LerpFollow::Drag(Vec2 pixelDelta) {
  if (!_moving) return;
  for (int axis = 0; axis < 2; ++axis) {
    // Skipping the axis also skips its clamp, which could otherwise pull the start value into
    // `min` to `max`.
    if (_settings.stepPerPixel[axis] == 0) continue;
    _targetPosition[axis] = std::clamp(_targetPosition[axis] + pixelDelta[axis] * _settings.stepPerPixel[axis],
                                       _settings.min[axis], _settings.max[axis]);
  }
  _target->SetLocalPosition(_targetPosition);
}

void LerpFollow::Follow(float seconds) {
  if (!_moving) return;
  // At sharpness 15, a frame of 1/15 s covers 0.5 of the gap; two frames of half that length leave
  // 0.707 * 0.707, the same half.
  const float share = Clamp01(1 - std::pow(0.5f, seconds * _settings.sharpness));
  const Vec3 from = _model->Position();
  _model->SetPosition(from + share * (_target->Position() - from));
}

}  // namespace zestivo
