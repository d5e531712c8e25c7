/*
 * Spins the disc to a chosen slice and has that slice present its prize. `RotateWheel` picks a
 * step, `SpinBy` tweens the angle, and `Present` waits for the slice before it raises
 * `OnTurnComplete`. `_rotateStarted` holds from the start of the spin until the presentation ends,
 * and keeps `RotateWheel` from starting another.
 */
#include "game/ui/rewards/wheel/wheel.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"

namespace zestivo::wheel_of_fortune {

namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kSpinSeconds = 3;
constexpr int kFewestTurns = 2;
constexpr int kMostTurns = 4;
/// Less than half a slice.
constexpr float kJitter = 22.5f;

}  // namespace

void Wheel::Activate(std::function<void()> action) {
  InitializeSlices();
  GetNode().SetActive(true);
  // Grows from the present scale, so a caller that wants the full effect sets the scale to 0
  // beforehand.
  Tween::Scale(GetNode(), kOne, kGrowSeconds).Eased(Ease::OutBack).OnComplete(std::move(action));
}

void Wheel::Deactivate(std::function<void()> action) {
  Tween::Scale(GetNode(), kZero, kGrowSeconds)
      .Eased(Ease::InBack)
      .OnComplete([this] { GetNode().SetActive(false); })
      .OnComplete(std::move(action));
}

void Wheel::InitializeSlices() {
  for (const Ref<Slice>& slice : _parts.slices) slice->SetSlice(_parts.miniGameType);
}

void Wheel::RotateWheel() {
  if (!_rotateStarted) SpinBy(Random().Int(0, kSliceCount));
}

void Wheel::SpinBy(int step, std::function<void()> afterwards) {
  const int turns = Random().Int(kFewestTurns, kMostTurns + 1);
  const float jitter = Random().Range(-kJitter, kJitter);
  // Step 1 with 2 turns and no jitter ends at -30 - 780 = -810. `Opposite(1)` is slice 5, which
  // lies at -270 on the disc; together that is -1080, three whole turns, so slice 5 is at the top.
  // The jitter stays at least 7.5 degrees away from the slice's edges.
  const float end = -kSliceDegrees / 2 - (jitter + 360.0f * turns + kSliceDegrees * step);
  // The present angle, written so that the wheel makes that many whole turns wherever it stands.
  const float start = end + 360.0f * turns + Repeat(WheelObject().LocalEuler().z - end, 360);

  _rotateStarted = true;
  Tween::Value(*this, start, end, kSpinSeconds,
               [this](float angle) {
                 WheelObject().SetLocalEuler({0, 0, angle});
               })
      .Eased(Ease::OutExpo)
      .OnComplete([this, step, afterwards] { Present(*_parts.slices.at(Opposite(step)), afterwards); });
  SpinStarted.Raise();
}

void Wheel::Present(Slice& slice, std::function<void()> afterwards) {
  if (_parts.particles) _parts.particles->SetActive(true);
  slice.OnSelected([this, afterwards] {
    // Cleared before the signal, so that a listener can start the next spin at once.
    _rotateStarted = false;
    CallRotateComplete();
    if (afterwards) afterwards();
  });
}

}  // namespace zestivo::wheel_of_fortune
