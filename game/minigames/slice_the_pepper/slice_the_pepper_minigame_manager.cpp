/*
 * Sets up the chosen level and announces the win. Activation publishes Instance, which the slicer
 * uses to find the current level, then builds the level and moves it into place.
 */
#include "game/minigames/slice_the_pepper/slice_the_pepper_minigame_manager.h"

namespace zestivo::slice_the_pepper {
namespace {

constexpr int kPoints = 120;
constexpr float kFinishDelay = 1.2f;

}  // namespace

SliceThePepperMinigameManager::SliceThePepperMinigameManager(Settings settings)
    : LevelListManager({.camera = settings.camera, .canvas = settings.canvas, .isMultitouchOn = true},
                       std::move(settings.levels)),
      _colliders(std::move(settings.colliders)),
      _instantiatePoint(settings.instantiatePoint) {}

void SliceThePepperMinigameManager::FinishGame() {
  // The win is announced only if CompleteLevel accepts the call.
  if (CompleteLevel(kPoints, kFinishDelay)) Won.Raise();
}

void SliceThePepperMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  Instance = this;
  LevelController& level = InstantiateExactLevel(miniGameLevelIndex);
  level.GetNode().SetPosition(_instantiatePoint->Position());
  // Set again for each level, because its vegetables bring new colliders.
  level.HandleVegetables(_colliders);
}

}  // namespace zestivo::slice_the_pepper
