#pragma once

#include "engine/ui/canvas.h"
#include "game/minigames/peppermeter/peppermeter_level_manager.h"
#include "game/minigames/shared/level_list_manager.h"

namespace zestivo::peppermeter {

/// "Fill The HotMeter!": feed the eater peppers until the gauge is full, and keep the poop away from it. There is no
/// restart button: a level that runs out of peppers short of full starts again by itself.
class PeppermeterMinigameManager final : public LevelListManager<PeppermeterLevelManager> {
 public:
  static constexpr int kPoints = 60;
  static constexpr float kFinishDelay = 3;

  struct Settings {
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    Levels levelPrefabs;
    Ref<Image> thermometer;
    Ref<Node> pepperIcon;
  };

  explicit PeppermeterMinigameManager(Settings settings)
      : LevelListManager(
            {.camera = settings.camera, .canvas = settings.canvas, .isMultitouchOn = true, .hideRestartButton = true},
            std::move(settings.levelPrefabs)),
        _thermometer(settings.thermometer),
        _pepperIcon(settings.pepperIcon) {}

  /// The level is in place and wired.
  Signal<PeppermeterLevelManager&> LevelReady;
  /// Play starts: no offer stands in front of the game any longer.
  Signal<> PlayBegan;
  Signal<> Won;

 private:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override { PlayBegan.Raise(); }
  void Finish();

  Ref<Image> _thermometer;
  Ref<Node> _pepperIcon;
};

}  // namespace zestivo::peppermeter
