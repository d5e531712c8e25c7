#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "game/framework/utilities/tween_wrapper.h"

namespace zestivo::throw_halo {

/// The one who is fed. It travels by moving its parent.
class CharacterBehaviour final : public Component {
 public:
  static constexpr float kMoveSeconds = 0.5f;

  struct Settings {
    Ref<Animator> animator;
    std::vector<Vec3> positions;  ///< Of the parent, one for each throw.
  };

  explicit CharacterBehaviour(Settings settings)
      : _animator(settings.animator), _positions(std::move(settings.positions)) {}

  void PlayEatAnim() { _animator->SetTrigger("Eat"); }
  void PlayAngerAnim() { _animator->SetTrigger("Angry"); }
  /// Moves on to the position after that one, if there is one.
  void GoToPosition(int index);

  Signal<> SetOff;

 private:
  Ref<Animator> _animator;
  std::vector<Vec3> _positions;
  TweenWrapper _moveTween;
};

/// Marks the trigger that a pepper has to reach.
class MouthScript final : public Component {
 public:
  explicit MouthScript(CharacterBehaviour& character) : _character(character) {}

  void PlayEatAnim() { _character->PlayEatAnim(); }

 private:
  Ref<CharacterBehaviour> _character;
};

/// Marks the colliders on which a pepper hurts.
class HeadScript final : public Component {
 public:
  explicit HeadScript(CharacterBehaviour& character) : _character(character) {}

  void PlayAngerAnim() { _character->PlayAngerAnim(); }

 private:
  Ref<CharacterBehaviour> _character;
};

}  // namespace zestivo::throw_halo
