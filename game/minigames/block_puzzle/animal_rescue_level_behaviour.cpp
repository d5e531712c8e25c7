/*
 * Watches one level for its win and runs its idle hint: a wait of kHintDelay that
 * CancelTutorialTween starts afresh, and that ends in CheckWhichHayMoves nudging one block.
 */
#include "game/minigames/block_puzzle/animal_rescue_level_behaviour.h"

#include "game/minigames/block_puzzle/rescue_block_controller.h"

namespace zestivo::block_puzzle {

bool AnimalRescueLevelBehaviour::CheckIfLevelCompleted() {
  if (isLevelCompleted) return true;
  if (!_pig->SendRayFromPig()) return false;
  // Set before the pig's sequence starts, so that later calls return early and the sequence starts
  // only once.
  isLevelCompleted = true;
  CancelTween.DisconnectAll();
  _tweenId.Cancel();
  _pig->StartLevelCompletedSequence();
  return true;
}

void AnimalRescueLevelBehaviour::ShowTutorial() {
  if (!IsTutorialShown) StartTutorialTween();
}

void AnimalRescueLevelBehaviour::StartTutorialTween() {
  _tweenId = Tween::After(*this, kHintDelay, [this] { CheckWhichHayMoves(); });
}

void AnimalRescueLevelBehaviour::CancelTutorialTween() {
  _tweenId.Cancel();
  StartTutorialTween();
  CancelTween.Raise();
}

void AnimalRescueLevelBehaviour::CheckWhichHayMoves() {
  // The first step whose block is more than 0.3 from its target gives the hint; when there is
  // none, nothing plays.
  for (const CustomTutorial& step : _customTutorials) {
    // The level's parent is at the origin, so a place on the level is also one in the world.
    if (glm::distance(step.block->RestPosition(), step.targetTransform->Position()) > kHintTolerance) {
      step.block->PlayMoveItAnim();
      return;
    }
  }
}

}  // namespace zestivo::block_puzzle
