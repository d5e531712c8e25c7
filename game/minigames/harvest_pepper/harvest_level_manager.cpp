/*
 * Hands each pepper its crate, then counts full crates until the level is complete. Initialize
 * must run just once, since a second run would double the needed counts.
 */
#include "game/minigames/harvest_pepper/harvest_level_manager.h"

#include <algorithm>

namespace zestivo::harvest_pepper {

void HarvestLevelManager::Initialize() {
  for (const Ref<HarvestPepperBehaviour>& pepper : _pepperBehaviours) {
    if (!pepper) continue;
    const auto crate = std::ranges::find(_harvestCrates, pepper->PepperType, &HarvestCrate::PepperType);
    // A pepper without a crate is hidden and not counted, so it cannot hold up the level.
    if (crate == _harvestCrates.end()) {
      pepper->GetNode().SetActive(false);
      continue;
    }
    crate->HarvestCrateBehaviour->PepperCountToCollect += 1;
    pepper->Initialize(*crate->PepperSpawnPoint, *crate->HarvestCrateBehaviour);
  }
  for (const HarvestCrate& crate : _harvestCrates) {
    crate.HarvestCrateBehaviour->OnCrateFulled.Connect(this, &HarvestLevelManager::OnCrateFulled);
  }
}

void HarvestLevelManager::OnCrateFulled() {
  _filledCrates += 1;
  if (_filledCrates >= std::ssize(_harvestCrates)) OnCompleted.Raise();
}

// On a win this runs while the last crate's signal is still being raised, as OnCompleted is raised
// from inside it.
void HarvestLevelManager::LevelCompleted() {
  for (const HarvestCrate& crate : _harvestCrates) {
    crate.HarvestCrateBehaviour->OnCrateFulled.Disconnect(this, &HarvestLevelManager::OnCrateFulled);
  }
}

}  // namespace zestivo::harvest_pepper
