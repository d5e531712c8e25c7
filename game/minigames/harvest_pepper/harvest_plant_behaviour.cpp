/*
 * Bends the plant when a running vacuum enters its trigger and reverses the animation's speed when
 * the vacuum leaves.
 */
#include "game/minigames/harvest_pepper/harvest_plant_behaviour.h"

#include "engine/physics/collider.h"
#include "game/minigames/harvest_pepper/harvest_vacuum_controller.h"

namespace zestivo::harvest_pepper {

void HarvestPlantBehaviour::OnTriggerEnter(Collider& other) {
  const auto* vacuum = other.GetNode().Find<HarvestVacuumController>();
  if (!vacuum || !vacuum->isStarted) return;
  _animator->SetBool(kBending, true);
  _animator->SetFloat(kSpeed, 1);
}

void HarvestPlantBehaviour::OnTriggerExit(Collider& other) {
  // Whether the vacuum runs does not matter here, so a plant still straightens after the finger
  // was lifted over it.
  if (!other.GetNode().Find<HarvestVacuumController>()) return;
  _animator->SetFloat(kSpeed, -1);
  _animator->SetBool(kBending, false);
}

}  // namespace zestivo::harvest_pepper
