/*
 * Runs the ending: the finish animation starts while the torch is put away, and once that
 * animation ends the eater bites and the bonus is scored.
 */
#include "game/minigames/grill_master/grill_master_minigame_manager.h"

namespace zestivo::grill_master {

void GrillMasterMinigameManager::RunEndSteps() {
  PlayFinishAnimation();
  DisposeAll();
}

void GrillMasterMinigameManager::PlayFinishAnimation() {
  // Enabled before the trigger is set, as the animator is kept off during play.
  _settings.animator->SetEnabled(true);
  _settings.animator->SetTrigger("Finish");
}

void GrillMasterMinigameManager::DisposeAll() {
  _settings.torchBlowerController->Dispose();
  _settings.torchBlowerBehaviour->Dispose();
  Node& spray = *_settings.torchBlowerController->Spray;
  // Hidden only after it has shrunk away.
  Tween::Scale(spray, 0, 0.5f).OnComplete([&spray] { spray.SetActive(false); });
}

void GrillMasterMinigameManager::OnFinishAnimEnd() {
  eating_contest::CharacterController& eater = *_settings.characterController;
  eater.Eating3();
  Tween::After(*this, kDelayToBite, [this, &eater] {
    GainScore(kBiteScore, FeedbackType::LargeFeedback);
    eater.Finish();
  });
}

}  // namespace zestivo::grill_master
