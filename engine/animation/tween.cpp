/*
 * Makes and steers tweens through light handles. The state is kept by the TweenRunner, and a
 * handle holds only a reference that State resolves, so options and controls do nothing once the
 * tween has ended. Options hand back the handle for chaining. Tweens without an owner belong to
 * the adopter node but carry a mark, which keeps cancelling a node's own tweens apart from
 * cancelling its adopted ones.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_runner.h"
#include "engine/scene/scene.h"

namespace zestivo {

Tween::Tween(TweenState& state) : _state(state) {}

Tween Tween::Start(TweenOwner owner, float seconds, std::function<Setter<float>()> begin) {
  TweenState& state = TweenRunner::Get().Add(owner);
  state.begin = std::move(begin);
  return Tween(state).SetDuration(seconds);
}

TweenState* Tween::State() const {
  auto* state = static_cast<TweenState*>(_state.Get());
  return state && state->IsActive() ? state : nullptr;
}

Tween Tween::After(TweenOwner owner, float seconds, Callback call) {
  // There is no value to set, hence the empty `begin`; the wait is the tween's own duration.
  return Start(owner, seconds, {}).OnComplete(std::move(call));
}

Tween Tween::After(float seconds, Callback call) { return After(Adopter(), seconds, std::move(call)).Adopted(); }

Tween Tween::Value(float from, float to, float seconds, Setter<float> set) {
  return Value(Adopter(), from, to, seconds, std::move(set)).Adopted();
}

Ref<Node> Tween::SetAdopter(Ref<Node> adopter) { return std::exchange(TweenRunner::Get().Adopter, adopter); }

TweenOwner Tween::Adopter() {
  const Ref<Node>& adopter = TweenRunner::Get().Adopter;
  return adopter ? *adopter : Scene::Root();
}

Tween Tween::Adopted() const {
  // Needs an active tween, as State is not tested here; After and Value call it on one just
  // started.
  State()->adopted = true;
  return *this;
}

void Tween::CancelAdopted(const Node& adopter) {
  TweenRunner::Get().ForEachOf(adopter, [](TweenState& tween) {
    if (tween.adopted) tween.End(false);
  });
}

Tween Tween::Eased(Ease ease) const {
  if (TweenState* state = State()) state->ease = ease;
  return *this;
}

Tween Tween::Eased(Curve curve) const {
  if (TweenState* state = State()) state->curve = std::move(curve);
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (TweenState* state = State()) state->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween Tween::On(Timeline timeline) const {
  if (TweenState* state = State()) state->timeline = timeline;
  return *this;
}

Tween Tween::Loop(int times) const {
  if (TweenState* state = State()) state->waysLeft = times < 0 ? kForever : std::max(times, 1);
  return *this;
}

Tween Tween::PingPong(int roundTrips) const {
  if (TweenState* state = State()) state->pingPong = true;
  // A round trip is two ways, so 3 become 6, and 0 is raised to one trip. Forever, -1, becomes -2,
  // which Loop takes as forever like any negative count.
  return Loop(2 * (roundTrips == 0 ? 1 : roundTrips));
}

Tween Tween::CompleteOnEachRepeat() const {
  if (TweenState* state = State()) state->completeOnEachRepeat = true;
  return *this;
}

Tween Tween::OnStart(Callback call) const {
  // Calling an empty std::function would throw, so none is stored.
  if (TweenState* state = State(); state && call) state->onStart.push_back(std::move(call));
  return *this;
}

Tween Tween::OnComplete(Callback call) const {
  if (TweenState* state = State(); state && call) state->onComplete.push_back(std::move(call));
  return *this;
}

void Tween::Cancel(bool complete) const {
  if (TweenState* state = State()) state->End(complete);
}

Tween Tween::Pause() const {
  if (TweenState* state = State()) state->paused = true;
  return *this;
}

Tween Tween::Resume() const {
  if (TweenState* state = State()) state->paused = false;
  return *this;
}

Tween Tween::SetDuration(float seconds) const {
  if (TweenState* state = State()) {
    // Elapsed time is rescaled so that the progress does not jump: 0.5 of 2 seconds is a share of
    // 0.25, and becomes 1 of 4 seconds. A duration of 0 has no share to keep.
    const double share = state->duration > 0 ? state->elapsed / state->duration : 0;
    state->duration = seconds > 0 ? seconds : 0;
    state->elapsed = share > 0 ? share * state->duration : 0;
  }
  return *this;
}

void Tween::CancelAll(const Node& node, bool complete) {
  TweenRunner::Get().ForEachOf(node, [complete](TweenState& tween) {
    // Adopted tweens hang on the same node, so without this test they would end too.
    if (!tween.adopted) tween.End(complete);
  });
}

bool Tween::IsTweening(const Node& node) {
  bool found = false;
  TweenRunner::Get().ForEachOf(node, [&found](const TweenState& tween) { found |= !tween.adopted; });
  return found;
}

}  // namespace zestivo
