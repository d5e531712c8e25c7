/*
 * Picks and builds the river for the chosen level before activation, then hands the same index to
 * the controller, whose Init sets the speed and awaits the first press.
 */
#include "game/minigames/fly_board_river/flyboard_mini_game_manager.h"

#include <stdexcept>
#include <string>

namespace zestivo::fly_board_river {

// The base class is built before the members, so it reads the controller from the settings and not
// from _controller.
FlyboardMiniGameManager::FlyboardMiniGameManager(Settings settings)
    : MiniGameManager({.camera = settings.controller->MiniGameCamera(),
                       .canvas = settings.controller->MiniGameCanvas(),
                       .isMultitouchOn = false,
                       .hideRestartButton = true}),
      _controller(settings.controller),
      _rides(std::move(settings.rides)) {}

void FlyboardMiniGameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  // Checked before any state changes, so a bad index leaves no listener and no half-built river
  // behind.
  if (miniGameLevelIndex < 0 || miniGameLevelIndex >= std::ssize(_rides)) {
    throw std::out_of_range("The river has no ride " + std::to_string(miniGameLevelIndex));
  }
  _levelIndex = miniGameLevelIndex;
  _secondChance.StartListening();
  _rides[miniGameLevelIndex].Instantiate(GetNode()).SetActive(true);
}

}  // namespace zestivo::fly_board_river
