/*
 * Puts the chosen level under this node, starts its first hint, and turns the pig's escape into
 * points, the Won signal and a delayed finish.
 */
#include "game/minigames/block_puzzle/animal_rescue_mini_game_manager.h"

#include <cstdlib>

namespace zestivo::block_puzzle {

AnimalRescueMiniGameManager::AnimalRescueMiniGameManager(Settings settings)
    : MiniGameManager({.camera = settings.camera,
                       .isMultitouchOn = settings.isMultitouchOn,
                       .hideRestartButton = true,
                       .hasOwnKeyCollectionImplementation = settings.hasOwnKeyCollectionImplementation}),
      _levelsList(std::move(settings.levels)) {}

void AnimalRescueMiniGameManager::InitializeMiniGame(int levelIndex) {
  Instance = this;
  const int count = static_cast<int>(_levelsList.size());
  // Wraps the index and drops its sign, so with three levels 4 and -4 both give 1. The list must
  // not be empty.
  const int chosen = std::abs(levelIndex % count);
  // Counted before Instantiate, this is the index that the new level's root takes as the last
  // child.
  const int rootIndex = GetNode().ChildCount();
  CurrentLevel = _levelsList[chosen].Instantiate(GetNode());
  GetNode().Child(rootIndex).SetActive(true);
  IsMoveAllowed = true;
  CurrentLevel->IsTutorialShown = false;
  // StartTutorialTween adds its own 3 seconds, so the first hint comes about 5 seconds in.
  Tween::After(*CurrentLevel, kFirstHintDelay, [level = CurrentLevel] {
    if (!level->IsTutorialShown) level->StartTutorialTween();
  });
}

void AnimalRescueMiniGameManager::CompleteLevel() {
  GainScore(kPoints, FeedbackType::SmallAndLargeFeedback);
  Won.Raise();
  Tween::After(*this, kFinishDelay, [this] { FinishMiniGame(true); });
}

}  // namespace zestivo::block_puzzle
