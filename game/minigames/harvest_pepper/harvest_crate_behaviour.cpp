#include "game/minigames/harvest_pepper/harvest_crate_behaviour.h"

#include "engine/physics/collider.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/harvest_pepper/harvest_pepper_behaviour.h"

namespace zestivo::harvest_pepper {

void HarvestCrateBehaviour::OnPepperFall() {
  ++_totalPeppersInCrate;
  VibrationManager::Vibrate(HapticKind::LightImpact);
  Counted.Raise(_totalPeppersInCrate);
  if (_totalPeppersInCrate >= PepperCountToCollect) OnCrateFulled.Raise();
}

// A sucked pepper was counted as it went into the hose, so landing here adds nothing.
void HarvestCrateBehaviour::OnTriggerEnter(Collider& other) {
  auto* pepper = other.GetNode().Find<HarvestPepperBehaviour>();
  if (!pepper || pepper->IsOnCrate) return;
  pepper->IsOnCrate = true;
  OnPepperFall();
}

}  // namespace zestivo::harvest_pepper
