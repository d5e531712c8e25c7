/*
 * Moves a vegetable towards -z at its own speed and exempts its collider from chosen contacts.
 */
#include "game/minigames/slice_the_pepper/vegetable.h"

#include "engine/core/time.h"

namespace zestivo::slice_the_pepper {

void Vegetable::IgnoreCollision(const std::vector<Ref<Collider>>& colliders) {
  // The collider must already be on the node.
  Collider& own = GetNode().Get<Collider>();
  for (const Ref<Collider>& collider : colliders) own.IgnoreCollision(*collider);
}

void Vegetable::OnUpdate() {
  if (Moving) GetNode().MoveBy(kBack * Time::Delta() * Speed);
}

}  // namespace zestivo::slice_the_pepper
