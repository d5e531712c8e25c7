/*
 * Moves the live animators on by one frame. `Update` tries the ways out, lets `Advance` move the
 * time, show the pose and raise the marks that were passed, and tries the ways out again if the
 * clip has ended. Listeners may switch the state or disable the animator on the way, so
 * `_entries`, `_state` and `IsLive` are checked again after calls that can reach them.
 */
#include "engine/animation/animator.h"
#include "engine/scene/hook_guard.h"

namespace zestivo {
namespace {

/// Frame times are rounded, so their sum may fall just short of a clip's length.
constexpr float kTolerance = 1e-4f;

}  // namespace

void Animator::UpdateAll() {
  Live().ForEach([](Animator& animator) {
    if (!animator.GetNode().IsSuspended()) GuardedHook(animator, "Update", [&] { animator.Update(); });
  });
}

void Animator::Update() {
  if (_states.empty()) return;
  // Needed when the states were added after `OnEnable` had run and found none.
  if (!_state) Enter(*_states.front(), 0, 0);
  Announce();
  if (!IsLive() || !_state || (RunsOn == Timeline::Game && Time::Scale() == 0)) return;

  const Clip& clip = _state->_clip;
  // A state just entered is not resting yet, so even a clip of length 0 gets one `Advance`, which
  // raises its marks before the ways out at the end are tried.
  const bool resting = !clip.IsLooping() && _time >= clip.Length() && !_justEntered;
  if (!TakeExit(_anyState, resting)) TakeExit(*_state, resting);
  if (!IsLive() || !_state) return;

  const bool reachedEnd = Advance(Time::Delta(RunsOn));
  if (reachedEnd && IsLive() && !TakeExit(_anyState, true)) TakeExit(*_state, true);
}

bool Animator::TakeExit(const AnimatorState& from, bool atEnd) {
  using Condition = AnimatorState::Condition;
  for (const AnimatorState::Exit& exit : from._exits) {
    if (exit.atEnd && !atEnd) continue;
    // An unset trigger gives false == false and is skipped; a `False` condition is skipped when
    // the flag is true.
    if (exit.condition != Condition::None && GetBool(exit.parameter) == (exit.condition == Condition::False)) continue;
    if (exit.condition == Condition::Trigger) {
      ResetTrigger(exit.parameter);
    } else if (&from == &_anyState && IsInState(exit.next)) {
      // Without this, a bool that stays true would enter the same state again on each update.
      continue;
    }
    CrossFade(exit.next, exit.fade);
    return true;
  }
  return false;
}

/// True when the clip, or a loop of it, has ended and its state is still the current one.
bool Animator::Advance(float seconds) {
  const int entries = _entries;
  const Clip& clip = _state->_clip;
  const float length = clip.Length();
  const float factor = _state->_speedParameter.empty() ? 1 : GetFloat(_state->_speedParameter);
  const float step = seconds * Speed * _state->_speed * factor;
  const bool forwards = step >= 0;
  const float from = _time;
  const float edge = forwards ? length : 0;
  // How far the step overshoots the edge, negative if it falls short. In a looping clip of 1 s, a
  // step of 0.25 from 0.9 gives 0.15, which becomes the new time.
  const float beyond = std::abs(step) - std::abs(edge - from);
  const bool reachesEdge = beyond >= (step == 0 ? 0 : -kTolerance);
  const bool wraps = reachesEdge && clip.IsLooping() && length > 0 && step != 0;
  const float spill = wraps ? std::fmod(std::max(beyond, 0.0f), length) : 0;

  // Counts timeline seconds, so a fade goes on at its own pace even while the clip is held or
  // played back.
  _fadeTime += seconds;
  if (wraps) {
    _time = forwards ? spill : length - spill;
  } else {
    _time = reachesEdge ? edge : from + step;
  }
  const float to = _time;

  // The pose comes first, so that listeners see the frame their event belongs to.
  ShowPose();
  // A held clip keeps `_justEntered`, so a mark at its starting point is still raised once it
  // moves.
  if (_entries != entries || step == 0) return false;
  PassMarks(from, reachesEdge ? edge : to, forwards, std::exchange(_justEntered, false));
  // The second leg starts at the opposite edge, which the first leg did not touch, so a mark there
  // is included.
  if (wraps && _entries == entries) PassMarks(length - edge, to, forwards, true);
  return _entries == entries && reachesEdge && forwards;
}

void Animator::PassMarks(float from, float to, bool forwards, bool includeFrom) {
  const int entries = _entries;
  const auto& marks = _state->_clip._marks;
  for (size_t i = 0; i < marks.size() && _entries == entries; ++i) {
    const Clip::Mark& mark = marks[forwards ? i : marks.size() - 1 - i];
    if (mark.time < std::min(from, to) || mark.time > std::max(from, to)) continue;
    // The previous step ended at `from` and has already raised this mark.
    if (mark.time == from && !includeFrom) continue;
    GuardedHook(*this, "Event", [&] { mark.call ? mark.call() : EventReached.Raise(mark.key); });
  }
}

}  // namespace zestivo
