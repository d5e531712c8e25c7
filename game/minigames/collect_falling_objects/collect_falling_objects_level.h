#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "game/minigames/collect_falling_objects/collect_falling_object_character.h"

namespace zestivo::collect_falling_objects {

/// One layout: the animator that lets things fall and times them, and the character that catches them.
class CollectFallingObjectsLevel final : public Component {
 public:
  struct Settings {
    Ref<Animator> levelAnimator;
    Ref<CollectFallingObjectCharacter> character;
    std::string levelAnimatorKey;  ///< The trigger that starts the level's clip.
  };

  explicit CollectFallingObjectsLevel(Settings settings)
      : _levelAnimator(settings.levelAnimator),
        _character(settings.character),
        _levelAnimatorKey(std::move(settings.levelAnimatorKey)) {}

  void LevelAnimator_Start() { _levelAnimator->SetTrigger(_levelAnimatorKey); }

  CollectFallingObjectCharacter& Character() const { return *_character; }
  Animator& LevelAnimator() const { return *_levelAnimator; }
  const std::string& LevelAnimatorKey() const { return _levelAnimatorKey; }

 private:
  Ref<Animator> _levelAnimator;
  Ref<CollectFallingObjectCharacter> _character;
  std::string _levelAnimatorKey;
};

}  // namespace zestivo::collect_falling_objects
