/*
 * Turns the rider's contacts into calls on the game controller, by the mark on the touched node.
 */
#include "game/minigames/fly_board_river/player_trigger.h"

#include "engine/physics/collider.h"
#include "game/minigames/fly_board_river/markers.h"

namespace zestivo::fly_board_river {

void PlayerTrigger::OnTriggerEnter(Collider& other) {
  const Node& marked = other.GetNode();
  // One call at most for a contact; a volume without a mark is ignored.
  if (marked.Find<ObstacleTrigger>()) {
    _controller->Fail();
  } else if (marked.Find<ScoreTrigger>()) {
    _controller->GetScore();
  } else if (marked.Find<FinishLineTrigger>()) {
    _controller->Finish();
  } else if (marked.Find<FinishParticleTrigger>()) {
    _controller->ShowFinishParticle();
  }
}

}  // namespace zestivo::fly_board_river
