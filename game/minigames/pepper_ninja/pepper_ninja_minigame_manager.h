#pragma once

#include "engine/ui/canvas.h"
#include "game/minigames/pepper_ninja/pepper_ninja_cutter_controller.h"
#include "game/minigames/pepper_ninja/pepper_ninja_level_manager.h"
#include "game/minigames/shared/level_list_manager.h"

namespace zestivo::pepper_ninja {

/// "Drag & Cut The Peppers!": peppers fly up one after another, a spinning blade follows the finger and cuts them, and
/// the halves fill a blender. The level ends once every pepper has left play, cut or not.
class PepperNinjaMinigameManager final : public LevelListManager<PepperNinjaLevelManager> {
 public:
  static constexpr int kPoints = 180;
  static constexpr float kFinishDelay = 1;

  struct Settings {
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    Ref<PepperNinjaCutterController> ninjaCutter;
    Ref<PepperNinjaBlenderBehaviour> blenderBehaviour;
    Levels levelPrefabs;
    Ref<Node> finishParticle;  ///< Shown at the end.
  };

  explicit PepperNinjaMinigameManager(Settings settings);

  Signal<> Won;

 private:
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override { CurrentLevel->Initialize(); }
  void OnPepperDisabled() { _blenderBehaviour->HandleFillBar(); }
  void OnFinish();

  Ref<PepperNinjaCutterController> _ninjaCutter;
  Ref<PepperNinjaBlenderBehaviour> _blenderBehaviour;
  Ref<Node> _finishParticle;
};

}  // namespace zestivo::pepper_ninja
