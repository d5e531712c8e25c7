/*
 * Slides the character's parent to the position after the given index, replacing any earlier move;
 * after the last position nothing happens.
 */
#include "game/minigames/throw_halo/character_behaviour.h"

namespace zestivo::throw_halo {

void CharacterBehaviour::GoToPosition(int index) {
  const int next = index + 1;
  if (next >= std::ssize(_positions)) return;
  _moveTween.Cancel();
  _moveTween = Tween::MoveLocal(*GetNode().Parent(), _positions.at(next), kMoveSeconds);
  SetOff.Raise();
}

}  // namespace zestivo::throw_halo
