/*
 * Ties the controller to its manager and puts a level in place before play begins.
 */
#include "game/minigames/throw_halo/throw_halo_minigame_manager.h"

namespace zestivo::throw_halo {

ThrowHaloMinigameManager::ThrowHaloMinigameManager(Settings settings)
    : LevelListManager({.camera = settings.camera, .canvas = settings.canvas, .hideRestartButton = true},
                       std::move(settings.levelPrefabs)),
      GameplayController(settings.controller->GamePlay),
      Controller(settings.controller),
      _levelParent(settings.levelParent) {
  Controller->Manager = this;
}

void ThrowHaloMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  _secondChance.StartListening();
  LevelData& level = InstantiateLevel(miniGameLevelIndex);
  // The parent lies under the game's root, where the handlers search for the guest. This must be
  // done before Init raises ReadyToThrow.
  level.GetNode().SetParent(*_levelParent, Keep::LocalPlace);
  GameplayController->SetCharacter(*level.CharacterBehaviour);
}

}  // namespace zestivo::throw_halo
