#pragma once

#include "engine/animation/animator.h"
#include "game/minigames/eating_contest/character_controller.h"
#include "game/minigames/grill_master/torch_blower_behaviour.h"
#include "game/minigames/shared/drag_tool/drag_tool_minigame_manager.h"
#include "game/minigames/shared/drag_tool/torch_blower_controller.h"

namespace zestivo::grill_master {

/// Ends the game when the food is done and charred: the food is served, the torch goes away and the eater eats.
class GrillMasterMinigameManager final : public DragToolMinigameManager<GrillMasterMinigameManager> {
 public:
  static constexpr int kScore = 150;
  static constexpr int kBiteScore = 100;
  static constexpr float kDelayToWin = 3.5f;
  static constexpr float kDelayToBite = 1;

  struct Settings {
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    Ref<Animator> animator;  ///< Of the finish, disabled until then.
    Ref<eating_contest::CharacterController> characterController;
    Ref<TorchBlowerController> torchBlowerController;
    Ref<TorchBlowerBehaviour> torchBlowerBehaviour;
  };

  explicit GrillMasterMinigameManager(const Settings& settings)
      : DragToolMinigameManager(settings.camera, settings.canvas, {.score = kScore, .delay = kDelayToWin}),
        _settings(settings) {}

  void PlayFinishAnimation();
  void DisposeAll();
  /// For the end of the finish animation: the eater takes a bite, which pays a little more.
  void OnFinishAnimEnd();

 private:
  void RunEndSteps() override;

  Settings _settings;
};

}  // namespace zestivo::grill_master
