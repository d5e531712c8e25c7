#pragma once

#include "engine/animation/tween.h"
#include "game/framework/hosting/mini_game_manager.h"

namespace zestivo {

/// The manager of a drag-tool game, which `Game` derives from. Play is driven by the template's components, and one of
/// them ends it with `Finish`.
template <class Game>
class DragToolMinigameManager : public MiniGameManager {
 public:
  /// Every call scores; the game ends once.
  void Finish() {
    RunEndSteps();
    GainScore(_ending.score, FeedbackType::LargeFeedback);
    Tween::After(*this, _ending.delay, [this] { FinishMiniGame(true); });
  }

  static inline Ref<Game> Instance;

 protected:
  struct Ending {
    int score;
    float delay;  ///< From the score to the end of the level.
  };

  DragToolMinigameManager(Ref<Camera> camera, Ref<Canvas> canvas, Ending ending)
      : MiniGameManager({.camera = camera, .canvas = canvas, .hideRestartButton = true, .hasOwnRestartSystem = true}),
        _ending(ending) {}

  void OnJustBeforeMiniGameActivated(int) override { Instance = static_cast<Game*>(this); }
  virtual void RunEndSteps() {}

 private:
  Ending _ending;
};

}  // namespace zestivo
