/*
 * Cycles a fixed set of ducks through a queue and never creates new ones. Initialize fills the
 * queue and starts the chain of spawns; StopSpawning breaks it.
 */
#pragma once

#include <queue>
#include <vector>

#include "game/framework/utilities/tween_wrapper.h"
#include "game/minigames/pepper_shoot/duck_behaviour.h"

namespace zestivo::pepper_shoot {

/// Sends the ducks out in turn, each from another spawn point than the last.
class DuckSpawner final : public Component {
 public:
  static constexpr float kDuckSpawnFrequency = 2;
  // Added to or taken from the frequency, so the gaps run from 1.8 to 2.2 seconds.
  static constexpr float kSpawnWobble = 0.2f;

  struct Settings {
    std::vector<Ref<Node>> spawnPoints;
    std::vector<Ref<DuckBehaviour>> ducks;
  };

  explicit DuckSpawner(Settings settings) : _settings(std::move(settings)) {}

  void Initialize(int headIndex);
  void SpawnDucks();
  // Only one spawn is ever pending, so cancelling it ends the chain. Ducks already out swim on.
  void StopSpawning() { spawnDuckTween.Cancel(); }

  const std::vector<Ref<DuckBehaviour>>& Ducks() const { return _settings.ducks; }
  const std::vector<Ref<Node>>& SpawnPoints() const { return _settings.spawnPoints; }

  Signal<DuckBehaviour&> Spawned;

 private:
  Settings _settings;
  // Kept between spawns as the working list of the random pick.
  std::vector<Ref<Node>> _unusedPoints;
  std::queue<Ref<DuckBehaviour>> _ducksList;
  Ref<Node> _currentSpawnPoint;
  Ref<DuckBehaviour> _lastSpawnedDuck;
  TweenWrapper spawnDuckTween;
};

}  // namespace zestivo::pepper_shoot
