/*
 * Runs one round, from picking a layout to the closing animation. InitializeMiniGame has to come
 * first, since the completion check and the tutorial both dereference CurrentLevel. A check that
 * succeeds leads straight into FinishGame, which scores at once and leaves the chest and the end
 * to timers.
 */
#include "game/minigames/pepper_pipe/water_pipe_minigame_manager.h"

#include <cstdlib>

#include "engine/animation/tween.h"
#include "game/framework/interface/tutorial_manager.h"

namespace zestivo::pepper_pipe {

void WaterPipeMinigameManager::InitializeMiniGame(int levelIndex) {
  const int count = static_cast<int>(_waterPipeLevels.size());
  // The remainder keeps the sign of levelIndex, so abs brings it into range: with 4 levels, 6
  // gives 2 and -5 gives 1. An empty list skips the division by zero and lets at() throw.
  const int index = count == 0 ? levelIndex : std::abs(levelIndex % count);
  CurrentLevel = _waterPipeLevels.at(index);
  CurrentLevel->GetNode().SetActive(true);
  CurrentLevel->InitializeAndShuffleLevel(ShuffledPipeCount);
  isLevelCompleted = false;
}

bool WaterPipeMinigameManager::CheckIfLevelCompleted() {
  if (isLevelCompleted || !CurrentLevel->IsLevelCompleted()) return false;
  // Set before Solved is raised, so a listener that checks again gets false and the score is given
  // once.
  isLevelCompleted = true;
  Solved.Raise();
  FinishGame(true);
  return true;
}

void WaterPipeMinigameManager::FinishGame(bool value) {
  GainScore(kScore, FeedbackType::LargeFeedback);
  // Both delays count from this moment, which leaves 2.75 seconds between the chest's trigger and
  // the end.
  Tween::After(kChestDelay, [this] { StartLevelCompleteAnimationSequence(); });
  Tween::After(kFinishDelay, [this, value] { FinishMiniGame(value); });
}

void WaterPipeMinigameManager::StartLevelCompleteAnimationSequence() {
  if (_chestAnimator) _chestAnimator->SetTrigger(kLevelCompleted);
}

void WaterPipeMinigameManager::ShowTutorial() {
  const auto& shuffled = CurrentLevel->ShuffledPipes();
  if (shuffled.empty()) return;
  const Vec3 cell = shuffled.front()->GetNode().Position();
  TutorialManager::ShowHand({.renderingCam = MiniGameCamera(),
                             .handActionType = HandActionTypes::Click,
                             .startWorldPos = cell,
                             .endWorldPos = cell,
                             .loopType = LoopTypes::Normal,
                             .time = 0.8f});
}

void WaterPipeMinigameManager::HideTutorial() { TutorialManager::HideHand(); }

}  // namespace zestivo::pepper_pipe
