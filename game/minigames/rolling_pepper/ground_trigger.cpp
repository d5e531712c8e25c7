/*
 * Switches an item off when it enters the volume, raising `Landed` first.
 */
#include "game/minigames/rolling_pepper/ground_trigger.h"

#include "engine/physics/collider.h"
#include "game/minigames/rolling_pepper/platform_object.h"

namespace zestivo::rolling_pepper {

void GroundTrigger::OnTriggerEnter(Collider& other) {
  auto* item = other.GetNode().FindInParents<PlatformObject>();
  // Once off, an item is skipped, so a second collider of it raises nothing.
  if (!item || !item->GetNode().IsActive()) return;
  Landed.Raise(item->GetNode().Position());
  item->GetNode().SetActive(false);
}

}  // namespace zestivo::rolling_pepper
