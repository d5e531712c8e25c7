#pragma once

#include <vector>

#include "game/framework/hosting/mini_game_manager.h"
#include "game/minigames/pepper_pipe/water_pipe_level_behaviour.h"

namespace zestivo::pepper_pipe {

/// The pipe puzzle: three cells of the chosen layout start a quarter turn out of place, and the level is won once
/// every cell sits right again.
class WaterPipeMinigameManager final : public MiniGameManager {
 public:
  static constexpr std::string_view kLevelCompleted = "LevelCompleted";
  static constexpr int kScore = 60;
  static constexpr float kChestDelay = 0.25f;
  static constexpr float kFinishDelay = 3;

  struct Settings {
    Ref<Camera> camera;
    std::vector<Ref<WaterPipeLevelBehaviour>> levels;
    Ref<Animator> chestAnimator;
    bool hasOwnKeyCollectionImplementation = false;
  };

  explicit WaterPipeMinigameManager(Settings settings)
      : MiniGameManager({.camera = settings.camera,
                         .isMultitouchOn = true,
                         .hasOwnKeyCollectionImplementation = settings.hasOwnKeyCollectionImplementation}),
        _waterPipeLevels(std::move(settings.levels)),
        _chestAnimator(settings.chestAnimator) {}

  /// Set at activation; the cells read it.
  static inline Ref<WaterPipeMinigameManager> Instance;

  /// Throws `std::out_of_range` when there are no levels.
  void InitializeMiniGame(int levelIndex);
  bool CheckIfLevelCompleted();
  void FinishGame(bool value);
  void StartLevelCompleteAnimationSequence();
  /// Points the hand at a cell that is out of place.
  void ShowTutorial();
  void HideTutorial();

  const std::vector<Ref<WaterPipeLevelBehaviour>>& Levels() const { return _waterPipeLevels; }

  Ref<WaterPipeLevelBehaviour> CurrentLevel;
  int ShuffledPipeCount = 3;
  bool isLevelCompleted = false;

  /// The last needed quarter turn has ended.
  Signal<> Solved;

 private:
  void OnJustBeforeMiniGameActivated(int levelIndex) override {
    Instance = *this;
    InitializeMiniGame(levelIndex);
  }
  void OnJustAfterMiniGameActivated() override { ShowTutorial(); }

  std::vector<Ref<WaterPipeLevelBehaviour>> _waterPipeLevels;
  Ref<Animator> _chestAnimator;
};

}  // namespace zestivo::pepper_pipe
