#pragma once

#include "engine/ui/canvas.h"
#include "game/framework/hosting/mini_game_manager.h"
#include "game/minigames/chili_run/chili_run_gameplay.h"

namespace zestivo::chili_run {

/// A chili runs down a track through a pepper field, steered sideways by the finger. Chilies make it run hotter and
/// faster, a yogurt drink cools it down, and the finish line wins the level.
class ChiliRunMinigameManager final : public MiniGameManager {
 public:
  struct Settings {
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    Ref<ChiliRunGameplay> gamePlay;
  };

  static constexpr int kPoints = 180;
  static constexpr float kFinishDelay = 1;

  explicit ChiliRunMinigameManager(const Settings& settings)
      : MiniGameManager({.camera = settings.camera, .canvas = settings.canvas, .isMultitouchOn = true}),
        _gamePlay(settings.gamePlay) {}

  void InitializeGame(int index);
  /// Pays once, however often the run is reported finished, and ends the mini-game a second later.
  void FinishGame();

  ChiliRunGameplay& GamePlay() const { return *_gamePlay; }

  /// When play may start: the run then waits for the first press.
  Signal<> PlayBegan;
  Signal<> Won;

 private:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override { InitializeGame(minigameLevelIndex); }
  void OnJustAfterMiniGameActivated() override { PlayBegan.Raise(); }
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}

  Ref<ChiliRunGameplay> _gamePlay;
  bool _paid = false;
};

}  // namespace zestivo::chili_run
