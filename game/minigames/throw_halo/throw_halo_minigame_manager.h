/*
 * Runs the round from outside: it brings in the level, starts ThrowHaloController with the number
 * of hits to reach, and listens for a second chance from just before activation until just before
 * deactivation.
 */
#pragma once

#include "engine/ui/canvas.h"
#include "game/minigames/shared/level_list_manager.h"
#include "game/minigames/shared/second_chance.h"
#include "game/minigames/throw_halo/level_data.h"
#include "game/minigames/throw_halo/throw_halo_controller.h"

namespace zestivo::throw_halo {

/// Three peppers slung into the mouth win. Running out of peppers first leads to the second chance.
class ThrowHaloMinigameManager final : public LevelListManager<LevelData> {
 public:
  static constexpr int kHitsToWin = 3;

  struct Settings {
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    Ref<Node> levelParent;
    Levels levelPrefabs;
    Ref<ThrowHaloController> controller;
  };

  explicit ThrowHaloMinigameManager(Settings settings);

  // The member hides the type of the same name inside this class, so the type needs its namespace
  // here.
  Ref<throw_halo::GameplayController> GameplayController;
  Ref<ThrowHaloController> Controller;

 private:
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override { Controller->Init(kHitsToWin); }
  void OnJustBeforeMiniGameDeActivated() override { _secondChance.StopListening(); }

  Ref<Node> _levelParent;
  // Accepting the second chance restarts the whole game; it does not hand out more peppers.
  SecondChance _secondChance{*this, {{"ThrowHalo", [this] { RestartMiniGame(); }}}};
};

}  // namespace zestivo::throw_halo
