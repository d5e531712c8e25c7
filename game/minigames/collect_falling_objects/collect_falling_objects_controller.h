#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/minigames/collect_falling_objects/collect_falling_objects_level.h"

namespace zestivo::collect_falling_objects {

/// The rules. A second after the level is set up its clip starts to let things fall, and the character follows the
/// drags; what the character catches pays nothing. The clip's end pays once, whatever was caught, and ends the game.
class CollectFallingObjectsController final : public Component {
 public:
  struct Settings {
    Ref<Camera> gameCamera;
    Ref<Canvas> gameCanvas;
    Ref<CollectFallingObjectsInputHandler> inputHandler;
    std::vector<zestivo::Template<CollectFallingObjectsLevel>> levels;
  };

  static constexpr float kStartDelay = 1;
  static constexpr float kFinishDelay = 1;
  static constexpr float kFinishSeconds = 1.5f;
  static constexpr int kScore = 150;

  explicit CollectFallingObjectsController(Settings settings)
      : _gameCamera(settings.gameCamera),
        _gameCanvas(settings.gameCanvas),
        _inputHandler(settings.inputHandler),
        _levels(std::move(settings.levels)) {}

  /// The controller of the running game.
  static inline Ref<CollectFallingObjectsController> Instance;

  /// Builds the layout, wrapping round the list. Throws `std::out_of_range` without layouts.
  void Init(int levelIndex);
  /// Only the first call counts, so a clip that ends twice pays once.
  void Finish();

  Camera& GameCamera() const { return *_gameCamera; }
  Ref<Canvas> GameCanvas() const { return _gameCanvas; }
  const CollectFallingObjectsLevel* CurrentLevel() const { return _currentLevel.Get(); }
  bool IsFinishing() const { return _finishing; }

  Signal<int> OnGainScore;
  Signal<> OnFinishGame;

 private:
  Routine Opening();
  Routine Closing();

  Ref<Camera> _gameCamera;
  Ref<Canvas> _gameCanvas;
  Ref<CollectFallingObjectsInputHandler> _inputHandler;
  std::vector<zestivo::Template<CollectFallingObjectsLevel>> _levels;
  Ref<CollectFallingObjectsLevel> _currentLevel;
  bool _finishing = false;
};

}  // namespace zestivo::collect_falling_objects
