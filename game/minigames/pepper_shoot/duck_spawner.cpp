/*
 * Keeps ducks coming through a chain of timers: each spawn schedules the next.
 */
#include "game/minigames/pepper_shoot/duck_spawner.h"

#include "game/framework/utilities/extensions.h"

namespace zestivo::pepper_shoot {

void DuckSpawner::Initialize(int headIndex) {
  Extensions::AddRange(_ducksList, _settings.ducks);
  // Heads come before the first spawn, because a hit duck needs the animator that InitHead finds.
  for (const Ref<DuckBehaviour>& duck : _settings.ducks) duck->InitHead(headIndex);
  SpawnDucks();
}

void DuckSpawner::SpawnDucks() {
  _currentSpawnPoint = Extensions::PickRandomNoRepeat(_settings.spawnPoints, _unusedPoints, {_currentSpawnPoint});
  // The front duck is the one sent out longest ago; it rejoins at the back, so the queue never
  // shrinks. At least one duck is required.
  _lastSpawnedDuck = _ducksList.front();
  _ducksList.pop();
  _lastSpawnedDuck->GetNode().SetActive(true);
  _lastSpawnedDuck->SpawnDuck(_currentSpawnPoint->Position());
  _ducksList.push(_lastSpawnedDuck);
  Spawned.Raise(*_lastSpawnedDuck);

  const float delay = kDuckSpawnFrequency + Random().Range(-kSpawnWobble, kSpawnWobble);
  spawnDuckTween = Tween::After(*this, delay, [this] {
    spawnDuckTween.Cancel();
    SpawnDucks();
  });
}

}  // namespace zestivo::pepper_shoot
