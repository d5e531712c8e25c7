#pragma once

#include "game/framework/hosting/mini_game_manager.h"
#include "game/ui/rewards/wheel/wheel_of_fortune_level_manager.h"

namespace zestivo::wheel_of_fortune {

/// A level of free spins, and then one spin of the mega wheel for a rewarded ad. It always ends as won.
class WheelOfFortuneManager final : public MiniGameManager {
 public:
  struct Settings {
    Ref<Camera> camera;
    Ref<WheelOfFortuneLevelManager> currentLevel;
    int wheelTurnChance = 1;  ///< The number of free spins.
  };

  explicit WheelOfFortuneManager(const Settings& settings)
      : MiniGameManager({.camera = settings.camera, .hideRestartButton = true}),
        _level(settings.currentLevel),
        _wheelTurnChance(settings.wheelTurnChance) {}

  /// The kind of the level after the present one; `WheelOfFortune` when no level is being played.
  static MiniGameTypes NextMiniGame();
  MiniGameTypes UpcomingMiniGame() const { return _upcomingMiniGame; }

  static inline Ref<WheelOfFortuneManager> Instance;

 private:
  enum class Phase {
    Animating,  ///< A wheel is appearing, or the soft wheel is spinning.
    FreeSpin,
    MegaOffer,
    /// The player has asked for the ad, or the level is over: no further touch counts.
    Decided,
  };

  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;

  void OnTurnButtonClicked();
  void OnRewardedPressed();
  void OnRewardedAdWatched(bool success);
  void OnNoThanksClicked();
  void OnFreeTurnComplete();
  void ShowMegaWheel();
  void ShowSpinsLeft();
  /// Ends `Phase::Animating`.
  void AcceptTurns(Phase phase);
  void Win() { FinishMiniGame(true); }

  Ref<WheelOfFortuneLevelManager> _level;
  int _wheelTurnChance;
  int _freeSpinCounter = 0;
  Phase _phase = Phase::Animating;
  MiniGameTypes _upcomingMiniGame = MiniGameTypes::WheelOfFortune;
};

}  // namespace zestivo::wheel_of_fortune
