#pragma once

#include "game/framework/hosting/mini_game_manager.h"
#include "game/minigames/pepper_shoot/duck_shoot_game_play.h"

namespace zestivo::pepper_shoot {

/// A shooting stand at the fair: knock five pepper-headed ducks off the water with the water cannon.
class DuckShootMiniGameManager final : public MiniGameManager {
 public:
  /// The one item that the game offers and plays: the ducks' second head.
  static constexpr int kOfferedItem = 1;

  struct Settings {
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    Ref<DuckShootGamePlay> gamePlay;
    bool hasOwnKeyCollectionImplementation = false;
  };

  explicit DuckShootMiniGameManager(const Settings& settings);

  void GainScore(int amount);
  void FinishGame();

  DuckShootGamePlay& GamePlay() const { return *_gamePlay; }
  /// The head that the ducks wear, once play has begun.
  int HeadIndex() const { return _headIndex; }

  static inline Ref<DuckShootMiniGameManager> Instance;

  Signal<> PlayBegan;

 private:
  int HandleRewardedScreenObject(int levelIndex) override;
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;

  Ref<DuckShootGamePlay> _gamePlay;
  int _headIndex = 0;
};

}  // namespace zestivo::pepper_shoot
