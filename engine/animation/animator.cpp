/*
 * Holds an animator's states and parameters and carries out the change from one state to another.
 * `Enter` makes the change, `ShowPose` writes the pose and runs the clip's setters, and `Announce`
 * tells listeners once per entry. Setters and listeners may call back in and change the state, so
 * `_entries` counts the changes and a running loop stops when it sees the count move.
 */
#include "engine/animation/animator.h"

#include <stdexcept>

#include "engine/scene/hook_guard.h"

namespace zestivo {

Roster<Animator>& Animator::Live() {
  static Roster<Animator> live;
  return live;
}

// States are held by pointer, so `_state` and the references returned here stay valid as more are
// added.
AnimatorState& Animator::AddState(std::string name, Clip clip) {
  return *_states.emplace_back(std::make_unique<AnimatorState>(std::move(name), std::move(clip)));
}

void Animator::AddFloat(const std::string& name, float initial) { _parameters[name] = _initialFloats[name] = initial; }

void Animator::SetTrigger(std::string_view name) {
  if (GetNode().IsActiveInScene()) SetBool(name, true);
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const auto found = _parameters.find(name); found != _parameters.end()) {
    found->second = value;
  } else {
    // A name that is first seen here is not in `_initialFloats`, so deactivation drops it and it
    // reads as 0 again.
    _parameters.emplace(name, value);
  }
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = _parameters.find(name);
  return found == _parameters.end() ? 0 : found->second;
}

float Animator::CurrentLength() const {
  const AnimatorState& state = Playing();
  // A 0.4 s clip at speed -2 lasts 0.2 s; `Speed` and the speed parameter are left out.
  return state._speed == 0 ? kInfinity : state._clip.Length() / std::abs(state._speed);
}

float Animator::NormalizedTime() const {
  const float length = Playing()._clip.Length();
  return length > 0 ? _time / length : 1;
}

// Posing here keeps a node that is activated late in a frame from being drawn once in its rest pose.
void Animator::OnEnable() {
  Live().Add(*this);
  if (_state) {
    ShowPose();
  } else if (!_states.empty()) {
    // `_time` and `_fadeLength` are 0 whenever `_state` is null, so the pose shows in full.
    // `Update` announces the state later.
    _state = _states.front().get();
    _pose.Follow(_state->_clip._tracks);
    ShowPose();
  }
}

void Animator::OnDeactivated() {
  // Ends a setter or mark loop that is still running when its listener deactivates the node.
  ++_entries;
  _state = nullptr;
  _parameters = _initialFloats;
  _time = _fadeLength = 0;
  _announced = false;
  _justEntered = true;
  // Following no tracks at full fade puts the held properties back to rest and lets them go.
  _pose.Follow({});
  _pose.Show(0, 1);
}

const AnimatorState* Animator::FindState(std::string_view name) const {
  const auto found = std::ranges::find_if(_states, [name](const auto& state) { return state->_name == name; });
  return found == _states.end() ? nullptr : found->get();
}

const AnimatorState& Animator::StateNamed(std::string_view name) const {
  const AnimatorState* state = FindState(name);
  if (!state) throw std::out_of_range(GetNode().Path() + " has no animator state " + std::string(name));
  return *state;
}

const AnimatorState& Animator::Playing() const {
  if (_state) return *_state;
  return _states.empty() ? _anyState : *_states.front();
}

void Animator::Enter(const AnimatorState& state, float normalizedTime, float fade) {
  ++_entries;
  _state = &state;
  _time = Clamp01(normalizedTime) * state._clip.Length();
  _fadeTime = 0;
  _fadeLength = fade;
  _announced = false;
  _justEntered = true;
  _pose.Follow(state._clip._tracks);
  // While not live, the entry is only noted: `OnEnable` poses it and the next `Update` announces
  // it.
  if (!IsLive()) return;
  ShowPose();
  Announce();
}

void Animator::Announce() {
  // The flag is set before the signal goes out, so a listener that leads back here doesn't cause a
  // second announcement.
  if (!_state || std::exchange(_announced, true)) return;
  GuardedHook(*this, "StateEntered", [&] { StateEntered.Raise(_state->_name); });
}

void Animator::ShowPose() {
  const int entries = _entries;
  const Clip& clip = _state->_clip;
  _pose.Show(_time, _fadeTime < _fadeLength ? SmoothStep(0, _fadeLength, _fadeTime) : 1);
  for (const auto& set : clip._setters) {
    if (_entries == entries) GuardedHook(*this, "Clip", [&] { set(_time); });
  }
}

}  // namespace zestivo
