/*
 * Counts a fallen pepper for its own crate, whichever spot it lands on.
 */
#include "game/minigames/harvest_pepper/harvest_pepper_ground.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "game/minigames/harvest_pepper/harvest_crate_behaviour.h"
#include "game/minigames/harvest_pepper/harvest_pepper_behaviour.h"

namespace zestivo::harvest_pepper {

void HarvestPepperGround::OnTriggerEnter(Collider& other) {
  auto* pepper = other.GetNode().Find<HarvestPepperBehaviour>();
  if (!pepper || pepper->IsOnCrate) return;
  // Marked before the tween starts, so that another contact during the shrinking cannot count it
  // twice.
  pepper->IsOnCrate = true;
  Node& node = pepper->GetNode();
  Tween::Scale(node, 0, HarvestPepperBehaviour::kShrinkSeconds).OnComplete([pepper, &node] {
    node.SetActive(false);
    // Counting waits until the pepper is gone from sight.
    pepper->ParentCrate()->OnPepperFall();
  });
}

}  // namespace zestivo::harvest_pepper
