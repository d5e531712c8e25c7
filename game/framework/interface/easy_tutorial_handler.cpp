/*
 * Turns a stored phase into a hand gesture and hands it to TutorialManager after a delay. One
 * pending tween is shared by the methods, and each cancels it first.
 */
#include "game/framework/interface/easy_tutorial_handler.h"

#include "engine/scene/node.h"

namespace zestivo {

HandMovementData HandMovementDataWithTransforms::ToHandMovementData() const {
  return {renderingCamera, handActionType, fromObject->Position(), toObject->Position(), loopType, time};
}

void EasyTutorialHandler::ShowTutorial(int index, float delay) {
  _pendingShow.Cancel();
  const HandMovementDataWithTransforms& phase = _tutorialPhases.at(index);
  // The phase is copied into the callback but converted only when it runs, so the hand starts from
  // where the nodes are by then.
  _pendingShow = Tween::After(*this, delay, [phase] { TutorialManager::ShowHand(phase.ToHandMovementData()); });
}

void EasyTutorialHandler::ShowWithCustomCamera(int index, Camera& camera, float delay) {
  _pendingShow.Cancel();
  HandMovementData hand = _tutorialPhases.at(index).ToHandMovementData();
  hand.renderingCam = camera;
  _pendingShow = Tween::After(*this, delay, [hand] { TutorialManager::ShowHand(hand); });
}

void EasyTutorialHandler::Finish() {
  // A show that is still waiting would bring the hand back after it was hidden.
  _pendingShow.Cancel();
  TutorialManager::HideHand();
}

}  // namespace zestivo
