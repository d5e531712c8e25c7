#pragma once

#include "engine/animation/animator.h"
#include "engine/render/painting/change_counter.h"
#include "game/minigames/hot_paint/hot_spraying_behaviour.h"
#include "game/minigames/hot_paint/pepper_spray_controller.h"
#include "game/minigames/shared/drag_tool/drag_tool_minigame_manager.h"

namespace zestivo::hot_paint {

class HotPaintMinigameManager final : public DragToolMinigameManager<HotPaintMinigameManager> {
 public:
  struct LevelRule {
    TexturePtr paintableTexture;  ///< What the can paints, and what the counter compares with.
    TexturePtr sprayTexture;      ///< The can's label.
    Gradient painterParticle;
    Ref<Node> peppersInCrate;
  };

  struct Settings {
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    std::vector<LevelRule> levelRules;
    Ref<Animator> animator;  ///< Disabled until the end.
    Ref<PepperSprayController> sprayController;
    Ref<HotSprayingBehaviour> sprayBehaviour;
    Ref<ChangeCounter> changeCounter;
  };

  explicit HotPaintMinigameManager(Settings settings);

  /// Throws `std::out_of_range` for a level without a rule.
  void ApplyLevelRule(int levelIndex);
  void PlayFinishAnimation();
  void DisposeAll();

  std::vector<LevelRule> LevelRules;

 private:
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void RunEndSteps() override;

  Ref<Animator> _animator;
  Ref<PepperSprayController> _sprayController;
  Ref<HotSprayingBehaviour> _sprayBehaviour;
  Ref<ChangeCounter> _changeCounter;
};

}  // namespace zestivo::hot_paint
