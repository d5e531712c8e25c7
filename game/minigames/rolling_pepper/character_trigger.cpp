#include "game/minigames/rolling_pepper/character_trigger.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace zestivo::rolling_pepper {

void CharacterTrigger::OnTriggerEnter(Collider& other) {
  auto* item = other.GetNode().FindInParents<PlatformObject>();
  // An item already in the mouth is on its way down.
  if (!item || item->GetNode().Parent() == &GetNode()) return;
  Node& node = item->GetNode();
  if (auto* body = node.Find<RigidBody>()) body->Destroy();
  // Without its body the collider would stand in the mouth as scenery, and stop the next item.
  other.SetEnabled(false);
  node.SetParent(GetNode());
  Tween::MoveLocal(node, _eatFinishPosition->LocalPosition(), kSwallowSeconds);
  Tween::Scale(node, 0, kSwallowSeconds);
  Swallowing.Raise(*item);
  if (item->PositiveConsumable()) {
    OnEat.Raise();
  } else {
    OnPuke.Raise();
  }
}

}  // namespace zestivo::rolling_pepper
