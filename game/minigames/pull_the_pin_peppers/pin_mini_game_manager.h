#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "game/minigames/pull_the_pin_peppers/pin_mini_game_level_data.h"
#include "game/minigames/shared/level_list_manager.h"
#include "game/minigames/shared/second_chance.h"

namespace zestivo::pull_the_pin_peppers {

/// Peppers and junk rest on pins above a mouth and a bin. The level is won once all the peppers but one have reached
/// either; it scores if any was eaten.
class PinMiniGameManager final : public LevelListManager<PinMiniGameLevelData> {
 public:
  struct Settings {
    Ref<Camera> mainCamera;
    Ref<Canvas> canvas;
    Levels levelPrefabs;  ///< Each has its `PinMiniGameLevelData` on its root.
  };

  explicit PinMiniGameManager(Settings settings);

  /// One object has arrived. Only junk in the mouth is in the wrong place.
  void OnNewBaleDrops(bool correctPlace, bool isPepper);
  /// Plays the state from its start. Without such a state, `onFinished` runs at once.
  void PlayAnimationNamed(const std::string& name, Animator& animator, const Delegate<>& onFinished, float speed);
  /// Builds the level anew. The flags and `IsSuccess` keep their values.
  void RestartPin();
  /// This game cannot be lost, so no popup opens.
  void OpenUpRewardedUI() { _rewardedUIOpened = true; }

  static inline Ref<PinMiniGameManager> Instance;

  bool IsSuccess = false;  ///< A pepper has reached the mouth.
  Signal<> LastPepperArrived;

 private:
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override { Instance = this; }
  void OnJustBeforeMiniGameDeActivated() override { _secondChance.StopListening(); }

  void ScoreStep() { GainScore(IsSuccess ? 1 : -1, FeedbackType::SmallFeedback); }
  void FinishWithoutLastPepper();

  SecondChance _secondChance{*this, {{"PinRewarded", [this] { RestartPin(); }}}};
  int _counter = 0;
  bool _rewardedUIOpened = false;
  bool _gameFinished = false;
};

}  // namespace zestivo::pull_the_pin_peppers
