#pragma once

#include "engine/ui/canvas.h"
#include "game/minigames/shared/level_list_manager.h"
#include "game/minigames/slice_the_pepper/level_controller.h"

namespace zestivo::slice_the_pepper {

/// Vegetables ride a belt under a knife to an eater, who wants them chopped. The third to arrive ends the level.
class SliceThePepperMinigameManager final : public LevelListManager<LevelController> {
 public:
  struct Settings {
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    std::vector<Ref<Collider>> colliders;  ///< Whole vegetables pass through these.
    Levels levels;                         ///< Each has its `LevelController` on its root.
    Ref<Node> instantiatePoint;
  };

  explicit SliceThePepperMinigameManager(Settings settings);

  /// Pays and ends the level, once.
  void FinishGame();

  static inline Ref<SliceThePepperMinigameManager> Instance;

  Signal<> Won;

 private:
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;

  std::vector<Ref<Collider>> _colliders;
  Ref<Node> _instantiatePoint;
};

}  // namespace zestivo::slice_the_pepper
