/*
 * Holds the round's tally and joins its parts: the spawner sends out ducks, the cannon shoots, and
 * the UI handler shows the hits. InitializeGamePlay starts play. Two signals report outward:
 * ScoreGained when the goal is reached, and GameFinished kFinishDelay later.
 */
#pragma once

#include "game/minigames/pepper_shoot/duck_cannon_controller.h"
#include "game/minigames/pepper_shoot/duck_shoot_ui_handler.h"
#include "game/minigames/pepper_shoot/duck_spawner.h"

namespace zestivo::pepper_shoot {

/// The round: ducks swim, the cannon shoots, and `_maxDuckHit` hits win (a bonus duck counts five).
class DuckShootGamePlay final : public Component {
 public:
  static constexpr int kPoints = 180;
  static constexpr float kFinishDelay = 1.5f;
  static constexpr int kBonusHits = 5;

  struct Settings {
    Ref<DuckCannonController> player;
    Ref<DuckSpawner> duckSpawner;
    Ref<DuckShootUIHandler> uiHandler;
    Ref<Node> crosshair;
    // Must be above zero, since the UI handler divides by it to fill the bar.
    int maxDuckHit = 5;
  };

  explicit DuckShootGamePlay(const Settings& settings) : _settings(settings) {}

  void InitializeGamePlay(int headIndex);
  void DuckDown(bool isBonusDuck);
  void EvaluateResult();

  int CurrentDuckHit() const { return _currentDuckHit; }
  int MaxDuckHit() const { return _settings.maxDuckHit; }
  int Misses() const { return _misses; }
  bool IsGoalReached() const { return _isGoalReached; }
  DuckCannonController& Cannon() const { return *_settings.player; }
  DuckSpawner& Spawner() const { return *_settings.duckSpawner; }

  Signal<> GameFinished;
  Signal<int> ScoreGained;

 private:
  // Serves the DuckMissed signals of both the ducks and the water bags, so _misses is the sum of
  // the two.
  void CountMiss() { ++_misses; }
  void Unsubscribe();

  Settings _settings;
  int _currentDuckHit = 0;
  int _misses = 0;
  bool _isGoalReached = false;
};

}  // namespace zestivo::pepper_shoot
