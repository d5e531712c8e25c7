/*
 * Ties a level's signals to the blender, the cutter and the end of the game: peppers that leave
 * play move the bar, and Finished closes the level and may raise Won.
 */
#include "game/minigames/pepper_ninja/pepper_ninja_minigame_manager.h"

namespace zestivo::pepper_ninja {

PepperNinjaMinigameManager::PepperNinjaMinigameManager(Settings settings)
    : LevelListManager({.camera = settings.camera, .canvas = settings.canvas, .isMultitouchOn = true},
                       std::move(settings.levelPrefabs)),
      _ninjaCutter(settings.ninjaCutter),
      _blenderBehaviour(settings.blenderBehaviour),
      _finishParticle(settings.finishParticle) {}

void PepperNinjaMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  PepperNinjaLevelManager& level = InstantiateLevel(miniGameLevelIndex);
  // The peppers are counted here because the level's own Initialize, which runs after activation,
  // takes the first one off the list at once: of 6, only 5 would be left.
  _blenderBehaviour->Initialize(static_cast<int>(level.Peppers.size()), level);
  level.Finished.Connect(this, &PepperNinjaMinigameManager::OnFinish);
  _ninjaCutter->Initialize();
  _ninjaCutter->LevelManager = level;
  level.OnPepperDisabled.Connect(this, &PepperNinjaMinigameManager::OnPepperDisabled);
}

void PepperNinjaMinigameManager::OnFinish() {
  PepperNinjaLevelManager& level = *CurrentLevel;
  // Comes before the disconnect below, so that a pepper put away here still counts in the bar.
  level.DisablePreviousPepper();
  level.OnPepperDisabled.Disconnect(this, &PepperNinjaMinigameManager::OnPepperDisabled);
  _finishParticle->SetActive(true);
  _ninjaCutter->Deactivate();
  level.Finished.Disconnect(this, &PepperNinjaMinigameManager::OnFinish);
  if (CompleteLevel(kPoints, kFinishDelay)) Won.Raise();
}

}  // namespace zestivo::pepper_ninja
