#pragma once

#include "engine/animation/animator.h"
#include "game/minigames/pull_the_pin_peppers/bales/pin_mini_game_level_data.h"
#include "game/minigames/shared/level_list_manager.h"
#include "game/minigames/shared/second_chance.h"

namespace zestivo::pull_the_pin_peppers::bales {

/// Bales of notes rest on pins above a suitcase and a shredder. A green bale in the shredder offers a second chance;
/// the level pays once every bale has arrived, and ends without pay if one is left behind.
class PinMiniGameManager final : public LevelListManager<PinMiniGameLevelData> {
 public:
  struct Settings {
    Ref<Camera> mainCamera;
    Levels levelPrefabs;  ///< Each has its `PinMiniGameLevelData` on its root.
    bool hasOwnKeyCollectionImplementation = false;
  };

  explicit PinMiniGameManager(Settings settings);

  /// One bale has arrived. Only a green one in the shredder is in the wrong place.
  void OnNewBaleDrops(bool correctPlace);
  /// Plays the state from its start. Without such a state, `onFinished` runs at once.
  void PlayAnimationNamed(const std::string& name, Animator& animator, const Delegate<>& onFinished, float speed);
  /// Builds the level anew, and forgets the finishes that the old one set. The second chance stays spent.
  void RestartPin();
  void OpenUpRewardedUI();

  static inline Ref<PinMiniGameManager> Instance;

  Signal<> AllBalesArrived;
  Signal<> WrongDrop;

 private:
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustBeforeMiniGameDeActivated() override { _secondChance.StopListening(); }

  void FinishWithoutLastBale();

  SecondChance _secondChance{*this, {{"PinRewarded", [this] { RestartPin(); }}}};
  std::vector<Tween> _pendingFinishes;
  int _counter = 0;
  bool _rewardedUIOpened = false;
  bool _gameFinished = false;
};

}  // namespace zestivo::pull_the_pin_peppers::bales
