/*
 * Starts the sorting game when its host activates it. The level number arrives in the hook before
 * activation and is kept until the one after, which hands it to the controller's Init.
 * SetController must have run by then, as the reference is used unchecked.
 */
#pragma once

#include "game/framework/hosting/mini_game_manager.h"
#include "game/minigames/sun_bed_sorting/sun_bed_sorting_controller.h"

namespace zestivo::sun_bed_sorting {

/// The restart button is hidden: every position that the player can reach still sorts.
class SunBedSortingMiniGameManager final : public MiniGameManager {
 public:
  explicit SunBedSortingMiniGameManager(Camera& camera)
      : MiniGameManager({.camera = camera, .hideRestartButton = true}) {}

  void SetController(SunBedSortingController& controller) { _controller = controller; }
  SunBedSortingController& Controller() const { return *_controller; }

 private:
  void OnJustBeforeMiniGameActivated(int level) override { _levelIndex = level; }
  void OnJustAfterMiniGameActivated() override { _controller->Init(_levelIndex); }

  Ref<SunBedSortingController> _controller;
  int _levelIndex = 0;
};

}  // namespace zestivo::sun_bed_sorting
