#pragma once

#include <functional>

#include "game/minigames/throw_halo/character_behaviour.h"

namespace zestivo::throw_halo {

/// The beginning and the end of one throw.
class GameplayController final : public Component {
 public:
  struct Settings {
    Ref<Node> parabolaThrowedObject;  ///< Carries a `ThrowedHaloBehaviour`, and travels with the path follower.
    std::function<void(Vec3 position)> poofEffect;
  };

  explicit GameplayController(Settings settings)
      : ParabolaThrowedObject(settings.parabolaThrowedObject), PoofEffect(std::move(settings.poofEffect)) {}

  void SetCharacter(CharacterBehaviour& character) { _character = character; }

  void OnThrowBegan();
  void OnThrowEnd_Success();
  void OnThrowEnd_Fail();
  void InitiateNextThrow();

  Ref<Node> ParabolaThrowedObject;
  std::function<void(Vec3 position)> PoofEffect;

 private:
  Ref<CharacterBehaviour> _character;
};

}  // namespace zestivo::throw_halo
