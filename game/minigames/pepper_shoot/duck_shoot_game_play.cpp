/*
 * Starts the parts of a round, adds up hits and ends the round at the goal. Each hit updates the
 * board before the result is judged. The duck and bag signals are class-wide, so the connections
 * made at the start are taken down by Unsubscribe before GameFinished is raised.
 */
#include "game/minigames/pepper_shoot/duck_shoot_game_play.h"

namespace zestivo::pepper_shoot {

void DuckShootGamePlay::InitializeGamePlay(int headIndex) {
  _settings.crosshair->SetActive(true);
  // Connected before the spawner starts, because its Initialize sends out the first duck at once.
  DuckBehaviour::DuckDown.Connect(this, &DuckShootGamePlay::DuckDown);
  DuckBehaviour::DuckMissed.Connect(this, &DuckShootGamePlay::CountMiss);
  WaterBagBehaviour::DuckMissed.Connect(this, &DuckShootGamePlay::CountMiss);
  _currentDuckHit = 0;
  _settings.uiHandler->Initialize(_settings.maxDuckHit);
  _settings.duckSpawner->Initialize(headIndex);
  _settings.player->Initialize();
}

void DuckShootGamePlay::DuckDown(bool isBonusDuck) {
  _currentDuckHit += isBonusDuck ? kBonusHits : 1;
  _settings.uiHandler->ADuckHit(_currentDuckHit);
  EvaluateResult();
}

// A bag that was already in the air may still hit a duck after the goal: it counts on the board, and no more.
void DuckShootGamePlay::EvaluateResult() {
  // A bonus duck can jump past the goal: four hits and a bonus make 9 of 5, so the test can't ask
  // for equality.
  if (_isGoalReached || _currentDuckHit < _settings.maxDuckHit) return;
  _isGoalReached = true;
  _settings.duckSpawner->StopSpawning();
  _settings.player->StopFiring();
  ScoreGained.Raise(kPoints);
  Tween::After(*this, kFinishDelay, [this] {
    Unsubscribe();
    GameFinished.Raise();
  });
}

void DuckShootGamePlay::Unsubscribe() {
  DuckBehaviour::DuckDown.Disconnect(this, &DuckShootGamePlay::DuckDown);
  DuckBehaviour::DuckMissed.Disconnect(this, &DuckShootGamePlay::CountMiss);
  WaterBagBehaviour::DuckMissed.Disconnect(this, &DuckShootGamePlay::CountMiss);
}

}  // namespace zestivo::pepper_shoot
