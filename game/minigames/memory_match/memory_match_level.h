#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "game/minigames/memory_match/memory_match_block.h"

namespace zestivo::memory_match {

/// One board: its cards in order, and the eater with what it can be shown holding, by match id.
class MemoryMatchLevel final : public Component {
 public:
  struct Settings {
    std::vector<Ref<MemoryMatchBlock>> blocks;
    Ref<Animator> characterAnimator;  ///< With the triggers "Eat" and "Finish".
    std::vector<Ref<Node>> animatorSelectedTransforms;
  };

  explicit MemoryMatchLevel(Settings settings)
      : AnimatorSelectedTransforms(std::move(settings.animatorSelectedTransforms)),
        _blocks(std::move(settings.blocks)),
        _characterAnimator(settings.characterAnimator) {}

  const std::vector<Ref<MemoryMatchBlock>>& Blocks() const { return _blocks; }
  Animator& CharacterAnimator() const { return *_characterAnimator; }

  std::vector<Ref<Node>> AnimatorSelectedTransforms;

 private:
  std::vector<Ref<MemoryMatchBlock>> _blocks;
  Ref<Animator> _characterAnimator;
};

}  // namespace zestivo::memory_match
