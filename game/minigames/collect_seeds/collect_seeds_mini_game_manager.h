#pragma once

#include "engine/ui/canvas.h"
#include "game/minigames/collect_seeds/collect_seeds_level_manager.h"
#include "game/minigames/shared/level_list_manager.h"

namespace zestivo::collect_seeds {

/// A knife opens a pepper, then scrapes its seeds out. The level is won when the last seed is out.
class CollectSeedsMiniGameManager final : public LevelListManager<CollectSeedsLevelManager> {
 public:
  static constexpr int kPoints = 120;
  static constexpr float kFinishDelay = 2.5f;

  struct Settings {
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    Ref<CollectSeedsInputManager> inputManager;
    Levels levels;
    Ref<Node> confetti;  ///< Shown at the finish.
  };

  explicit CollectSeedsMiniGameManager(Settings settings);

  void Finish();

  /// Once the level is set up, before play starts.
  Signal<CollectSeedsLevelManager&> LevelReady;
  Signal<> Won;

 private:
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;

  Ref<CollectSeedsInputManager> _inputManager;
  Ref<Node> _confetti;
};

}  // namespace zestivo::collect_seeds
