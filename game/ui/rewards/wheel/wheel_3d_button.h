#pragma once

#include "engine/animation/animator.h"
#include "game/framework/input/player_input_base.h"

namespace zestivo::wheel_of_fortune {

/// The animator parameter that sets the speed of the wheel's and the buttons' clips.
inline constexpr const char* kDirection = "Direction";

/// A button that stands in the scene. Its node has a collider and an `Animator`.
class Wheel3DButton final : public PlayerInputBase {
 public:
  using Action = std::function<void()>;

  /// Names of animator states.
  struct Settings {
    std::string enableName;
    std::string disableName;
    std::string onClickAnimName;
  };

  explicit Wheel3DButton(Settings settings) : _states(std::move(settings)) {}

  void Activate();
  /// Hides it once it has shrunk away.
  void Deactivate();
  void ButtonClicked();

  /// Calls `action` after the state's length, or at once when there is no such state.
  void PlayAnimationNamed(const std::string& name, Animator& animator, Action action = {}, float speed = 1);
  /// The same, and calls `onPercentageReached` after that share of the length.
  void PlayAnimationNamed(const std::string& name, Animator& animator, float animationPercentage,
                          Action onAnimationFinished, Action onPercentageReached, float speed = 1);

  Signal<> OnTurnClicked;

 private:
  void OnObjectSelected(const PointerEvent&) override { OnTurnClicked.Raise(); }

  Animator& OwnAnimator() const;

  Settings _states;
};

}  // namespace zestivo::wheel_of_fortune
