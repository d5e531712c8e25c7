#pragma once

#include "game/minigames/throw_halo/character_behaviour.h"

namespace zestivo::throw_halo {

/// On the root of a layout.
class LevelData final : public Component {
 public:
  explicit LevelData(throw_halo::CharacterBehaviour& character) : CharacterBehaviour(character) {}

  Ref<throw_halo::CharacterBehaviour> CharacterBehaviour;
};

}  // namespace zestivo::throw_halo
