#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/minigames/rolling_pepper/input_handler.h"
#include "game/minigames/rolling_pepper/rolling_pepper_level.h"

namespace zestivo::rolling_pepper {

/// The rules. The rollers stand still until the first press; that press sets them turning and the platform running,
/// and from then on the swipe steers the character into the items' way. When the platform's run is over, the level is
/// won with a fixed score, whatever was eaten.
class RollingPepperController final : public Component {
 public:
  static constexpr int kFinishScore = 150;
  static constexpr float kFinishStepSeconds = 0.5f;

  struct Settings {
    Ref<zestivo::Camera> miniGameCamera;
    Ref<zestivo::Canvas> miniGameCanvas;
    Ref<rolling_pepper::InputHandler> inputHandler;
    std::vector<Ref<Animator>> cylinderAnimators;
    std::vector<zestivo::Template<RollingPepperLevel>> levels;
  };

  explicit RollingPepperController(Settings settings);

  /// The controller of the running game.
  static inline Ref<RollingPepperController> Instance;

  /// Builds the layout, wrapping round the list. Throws `std::out_of_range` without levels.
  void Init(int levelIndex);
  void OnFirstInteraction(const PointerEvent& event);
  void Finish();
  void OnEat();
  void OnPuke();

  zestivo::Camera& MiniGameCamera() const { return *_miniGameCamera; }
  /// Empty: the game needs no canvas of its own.
  Ref<zestivo::Canvas> MiniGameCanvas() const { return _miniGameCanvas; }
  rolling_pepper::InputHandler& InputHandler() const { return *_inputHandler; }
  RollingPepperLevel* CurrentLevel() const { return _currentLevel.Get(); }
  const std::vector<Ref<Animator>>& CylinderAnimators() const { return _cylinderAnimators; }

  Signal<> OnFinish;
  Signal<int> OnGainScore;

 private:
  Routine FinishRoutine();

  Ref<zestivo::Camera> _miniGameCamera;
  Ref<zestivo::Canvas> _miniGameCanvas;
  Ref<rolling_pepper::InputHandler> _inputHandler;
  std::vector<Ref<Animator>> _cylinderAnimators;
  std::vector<zestivo::Template<RollingPepperLevel>> _levels;
  Ref<RollingPepperLevel> _currentLevel;
  bool _finishing = false;
};

}  // namespace zestivo::rolling_pepper
