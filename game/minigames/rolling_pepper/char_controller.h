#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "game/minigames/rolling_pepper/character_trigger.h"
#include "game/minigames/rolling_pepper/input_handler.h"
#include "game/minigames/shared/lerp_follow.h"

namespace zestivo::rolling_pepper {

/// The character that the swipe steers: the drag moves an invisible target along x at once, and the visible model,
/// which carries the mouth's trigger, glides after it. The target and the model share a parent at the model's height
/// and depth, so the target's local y and z stay 0.
class CharController final : public Component {
 public:
  static constexpr std::string_view kEat = "Eat";
  static constexpr std::string_view kPuke = "Puke";
  static constexpr std::string_view kFinish = "Finish";

  struct Settings {
    Ref<Animator> animator;  ///< With the triggers "Eat", "Puke" and "Finish".
    Ref<Node> characterModel;
    Ref<Node> characterTargetWithoutLerp;
    Ref<CharacterTrigger> characterTrigger;
    float targetStepSize = 0.03f;
    float lerpMultiplier = 15;
    float xClampMin = -4;
    float xClampMax = 4;
  };

  explicit CharController(Settings settings);

  /// Takes the input handler of the running controller.
  void Init();
  void MovingControl_Start();
  void MovingControl_Stop();
  void Move(const PointerEvent& event);
  void ControlCharacterWithLerp();
  void Animation_Eat() { _animator->SetTrigger(kEat); }
  void Animation_Puke() { _animator->SetTrigger(kPuke); }
  void Animation_Finish() { _animator->SetTrigger(kFinish); }

  CharacterTrigger& Trigger() const { return *_characterTrigger; }
  Animator& CharacterAnimator() const { return *_animator; }
  Node& Model() const { return *_characterModel; }
  Node& Target() const { return *_characterTargetWithoutLerp; }
  bool IsMoving() const { return _follow.IsMoving(); }

  /// Every frame.
  Signal<> OnUpdated;

 private:
  void OnUpdate() override { OnUpdated.Raise(); }

  Ref<Animator> _animator;
  Ref<Node> _characterModel;
  Ref<Node> _characterTargetWithoutLerp;
  Ref<CharacterTrigger> _characterTrigger;
  Ref<InputHandler> _inputHandler;
  LerpFollow _follow;
};

}  // namespace zestivo::rolling_pepper
