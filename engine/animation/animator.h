#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_state.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "engine/scene/roster.h"

namespace zestivo {

/// A small state machine over clips. It starts in the state that was added first.
///
///     auto& animator = lid.Add<Animator>({.timeline = Timeline::Unscaled});
///     animator.AddState("Idle").OnTrigger("Open", "Opening");
///     animator.AddState("Opening", Clip(0.4f).Euler(lid, {{0, kZero}, {0.4f, {110, 0, 0}}}).Event(0.4f, "Opened"));
///     animator.AnyState().OnTrigger("Reset", "Idle", 0.2f);
///
/// Deactivating the node resets state, parameters and pose. Disabling the component freezes them.
class Animator final : public Component {
 public:
  struct Settings {
    Timeline timeline = Timeline::Game;
    float speed = 1;
  };

  explicit Animator(Settings settings) : Speed(settings.speed), RunsOn(settings.timeline) {}

  /// Advances every live animator; the engine calls it.
  static void UpdateAll();

  AnimatorState& AddState(std::string name, Clip clip = Clip());
  /// Its ways out apply to every state and are tried first. A trigger restarts the current state; a bool does not.
  AnimatorState& AnyState() { return _anyState; }
  /// Gives a float parameter the value it starts with and is reset to. Without one that is 0.
  void AddFloat(const std::string& name, float initial);
  bool HasFloat(std::string_view name) const { return _initialFloats.contains(name); }

  /// Stays set until a way out uses it. Ignored while the node is inactive.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name) { SetBool(name, false); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  /// Enters the state at once, even if it is the current one. Throws `std::out_of_range` for an unknown name.
  void Play(std::string_view state, float normalizedTime = 0) { Enter(StateNamed(state), normalizedTime, 0); }
  void CrossFade(std::string_view state, float seconds) { Enter(StateNamed(state), 0, seconds); }

  bool HasState(std::string_view name) const { return FindState(name) != nullptr; }
  bool IsInState(std::string_view name) const { return CurrentState() == name; }
  bool IsFading() const { return _fadeTime < _fadeLength; }
  /// Empty while there are no states.
  const std::string& CurrentState() const { return Playing()._name; }
  /// The seconds of the current state's clip, at the state's own fixed speed.
  float CurrentLength() const;
  /// How far the current clip, or its present loop, has played, from 0 to 1.
  float NormalizedTime() const;

  float Speed;
  Timeline RunsOn;
  /// With the key of a clip's `Event`.
  Signal<const std::string&> EventReached;
  /// With the state's name, also for the first state after each activation: for characters that act procedurally.
  Signal<const std::string&> StateEntered;

 private:
  using Parameters = std::map<std::string, float, std::less<>>;

  static Roster<Animator>& Live();

  void OnEnable() override;
  void OnDisable() override { Live().Remove(*this); }
  void OnDeactivated() override;

  const AnimatorState* FindState(std::string_view name) const;
  const AnimatorState& StateNamed(std::string_view name) const;
  const AnimatorState& Playing() const;
  void Enter(const AnimatorState& state, float normalizedTime, float fade);
  void Announce();
  void Update();
  bool TakeExit(const AnimatorState& from, bool atEnd);
  bool Advance(float seconds);
  void PassMarks(float from, float to, bool forwards, bool includeFrom);
  void ShowPose();

  std::vector<std::unique_ptr<AnimatorState>> _states;
  AnimatorState _anyState{"", Clip()};
  const AnimatorState* _state = nullptr;  ///< Null before the first state is entered.
  Parameters _parameters;
  Parameters _initialFloats;
  AnimatedPose _pose;
  float _time = 0;
  float _fadeTime = 0;
  float _fadeLength = 0;
  int _entries = 0;  ///< Tells that a listener has changed the state under our feet.
  bool _announced = false;
  bool _justEntered = true;
};

}  // namespace zestivo
