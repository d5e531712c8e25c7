/*
 * Runs one level: it starts the knife after a short delay, turns the root for the cut and back
 * when the knife asks, and counts seeds until the last one ends the level.
 */
#include "game/minigames/collect_seeds/collect_seeds_level_manager.h"

#include "engine/animation/tween.h"

namespace zestivo::collect_seeds {

void CollectSeedsLevelManager::Initialize(CollectSeedsInputManager& input) {
  // Kept before the knife can ask for a turn, as the way back.
  _initRotate = GetNode().LocalRotation();
  _knifeController->RotateStart.Connect(this, &CollectSeedsLevelManager::RotateLevel);
  Tween::After(*this, kKnifeDelay, [this, input = Ref<CollectSeedsInputManager>(input)] {
    _knifeController->Initialize(*input, PepperType);
  });
  for (const Ref<CollectSeeds_SeedBehaviour>& seed : _seeds) {
    seed->OnCollected.Connect(this, &CollectSeedsLevelManager::OnSeedCollected);
  }
}

void CollectSeedsLevelManager::RotateLevel(bool isStart) {
  if (isStart) {
    Tween::RotateLocal(GetNode(), ToEuler(_rotateStart1->LocalRotation()), kTurnSeconds);
  } else {
    Tween::RotateLocal(GetNode(), ToEuler(_initRotate), kTurnBackSeconds);
  }
}

void CollectSeedsLevelManager::OnSeedCollected() {
  // With 14 seeds, the first 13 calls stop here.
  if (++_currentCollectSeeds != std::ssize(_seeds)) return;
  for (const Ref<CollectSeeds_SeedBehaviour>& seed : _seeds) {
    seed->OnCollected.Disconnect(this, &CollectSeedsLevelManager::OnSeedCollected);
  }
  // The knife stops listening at once, while `OnFinish` waits for `kFinishDelay`.
  _knifeController->DeActivateInput();
  Tween::After(*this, kFinishDelay, [this] { OnFinish.Raise(); });
}

}  // namespace zestivo::collect_seeds
