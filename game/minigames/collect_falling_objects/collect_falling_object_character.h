#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "game/minigames/collect_falling_objects/collect_falling_objects_input_handler.h"
#include "game/minigames/shared/lerp_follow.h"

namespace zestivo::collect_falling_objects {

/// The catcher: a drag moves an invisible target sideways at once, and the visible model chases it each frame. The
/// target and the model must share a parent, since the target starts at the model's local position.
class CollectFallingObjectCharacter final : public Component {
 public:
  /// Each level sets every one of these: there are no defaults to fall back on.
  struct Settings {
    Ref<zestivo::Animator> animator;  ///< With the triggers "Eat" and "Puke".
    Ref<Node> characterModel;
    Ref<Node> characterTargetWithoutLerp;
    float targetStepSize;  ///< Local units for each unit of drag.
    float lerpMultiplier;  ///< The gap to the target halves every 1 / this seconds.
    float xClampMin;
    float xClampMax;
  };

  static constexpr const char* kEat = "Eat";
  static constexpr const char* kPuke = "Puke";

  explicit CollectFallingObjectCharacter(const Settings& settings) : _settings(settings) {}

  /// Puts the target on the model and takes the drags of `inputHandler`, once moving starts.
  void Init(CollectFallingObjectsInputHandler& inputHandler);
  void Moving_Start();
  void Moving_Stop();
  void Move(const PointerEvent& event);
  void ControlCharacterWithLerp();

  /// For the template to bind to what falls.
  void Eat();
  void Puke();

  const Settings& Tuning() const { return _settings; }
  bool IsMoving() const { return _follow && _follow->IsMoving(); }
  Node& Model() const { return *_settings.characterModel; }
  Node& Target() const { return *_settings.characterTargetWithoutLerp; }
  zestivo::Animator& Animator() const { return *_settings.animator; }

  /// Every frame.
  Signal<> OnUpdated;

 private:
  void OnUpdate() override { OnUpdated.Raise(); }

  Settings _settings;
  Ref<CollectFallingObjectsInputHandler> _inputHandler;
  std::optional<LerpFollow> _follow;
};

}  // namespace zestivo::collect_falling_objects
