/*
 * Chains the two phases through their finish signals: the pack's end disposes its controller and
 * activates the stick's node, and the candy's end disposes the stick's controller and finishes the
 * game.
 */
#include "game/minigames/cotton_pepper/cotton_pepper_scenario_controller.h"

#include "engine/animation/tween.h"

namespace zestivo::cotton_pepper {

void CottonPepperScenarioController::OnStart() {
  PepperPack->OnScenarioFinish.Connect(this, &CottonPepperScenarioController::PepperPackScenarioFinished);
  PepperCandy->OnScenarioFinish.Connect(this, &CottonPepperScenarioController::PepperCandyScenarioFinished);
}

void CottonPepperScenarioController::PepperPackScenarioFinished() {
  _pepperPackScenario.Dispose();
  _cottonPepperScenario.StartScenario();
}

void CottonPepperScenarioController::PepperCandyScenarioFinished() {
  _cottonPepperScenario.Dispose();
  // The man's rise and the finish particles start before the manager is told to finish.
  Tween::MoveY(*_sittingMan, kRisenHeight, 1);
  _finishParticle->SetActive(true);
  CottonPepperMinigameManager::Instance->Finish();
}

}  // namespace zestivo::cotton_pepper
