#include "engine/animation/tween_runner.h"

#include "engine/core/log.h"

namespace zestivo {
namespace {

/// Frame times are rounded, so thirty sixtieths may fall just short of half a second.
constexpr double kTolerance = 1e-5;

void RunAll(const std::vector<Tween::Callback>& calls) {
  for (size_t i = 0; i < calls.size(); ++i) Guarded("a tween's callback", Tween::Callback(calls[i]));
}

}  // namespace

void TweenState::Advance() {
  const float step = Time::Delta(timeline);
  if (paused || owner.node->IsSuspended() || (timeline == Timeline::Game && Time::Scale() == 0)) return;

  if (started) {
    elapsed += step;
  } else {
    delay -= step;
    if (delay > kTolerance) return;
    started = true;
    elapsed = -delay;
    RunAll(onStart);
    if (!ended && begin) apply = begin();
  }

  if (elapsed + kTolerance >= duration) {
    FinishWay();
  } else {
    Show(static_cast<float>(elapsed / duration));
  }
}

void TweenState::End(bool complete) {
  if (std::exchange(ended, true)) return;
  if (complete) RunAll(onComplete);
}

void TweenState::Show(float share) {
  if (ended || !apply) return;
  if (returning) share = 1 - share;
  apply(curve ? curve->At(share) : Eased(ease, share));
}

// At most one way ends in a frame, however short it is; the time left over goes to the next.
void TweenState::FinishWay() {
  const bool last = waysLeft == 1;
  if (last || completeOnEachRepeat) Show(1);
  if (last || ended) return End(true);

  if (waysLeft > 0) --waysLeft;
  elapsed = std::clamp(elapsed - duration, 0.0, duration);
  returning = pingPong && !returning;
  if (completeOnEachRepeat) {
    RunAll(onComplete);
  } else {
    Show(duration > 0 ? static_cast<float>(elapsed / duration) : 0);
  }
}

void TweenRunner::Update() {
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
    TweenState& tween = *_tweens[i];
    // A setter that throws would do so on every frame.
    if (tween.IsActive() && !Guarded("a tween", [&] { tween.Advance(); })) tween.End(false);
  }
  std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive(); });
}

}  // namespace zestivo
