#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/framework/hosting/mini_game_manager.h"
#include "game/minigames/block_puzzle/animal_rescue_level_behaviour.h"

namespace zestivo::block_puzzle {

/// Swipe the bales aside until the pig can see the door; then it runs out, and the level is won. There is no losing.
class AnimalRescueMiniGameManager final : public MiniGameManager {
 public:
  static constexpr int kPoints = 100;
  static constexpr float kFinishDelay = 1.5f;
  static constexpr float kFirstHintDelay = 2;

  struct Settings {
    Ref<Camera> camera;
    std::vector<zestivo::Template<AnimalRescueLevelBehaviour>> levels;
    bool isMultitouchOn = false;
    bool hasOwnKeyCollectionImplementation = false;
  };

  explicit AnimalRescueMiniGameManager(Settings settings);

  void InitializeMiniGame(int levelIndex);
  void CompleteLevel();
  /// Ends with that result at once.
  void FinishGame(bool value) { FinishMiniGame(value); }

  static inline Ref<AnimalRescueMiniGameManager> Instance;

  Ref<AnimalRescueLevelBehaviour> CurrentLevel;
  bool IsMoveAllowed = true;

  /// The pig is out.
  Signal<> Won;

 private:
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override { InitializeMiniGame(miniGameLevelIndex); }

  std::vector<zestivo::Template<AnimalRescueLevelBehaviour>> _levelsList;
};

}  // namespace zestivo::block_puzzle
