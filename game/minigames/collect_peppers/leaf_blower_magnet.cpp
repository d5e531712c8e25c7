/*
 * Lists the peppers inside the trigger and, on each fixed step when the magnet law is due, pushes
 * the free ones away from the blower. The trigger callbacks keep the list even before Initialize,
 * so peppers already in the gust are blown once it is enabled.
 */
#include "game/minigames/collect_peppers/leaf_blower_magnet.h"

#include "engine/physics/collider.h"

namespace zestivo::collect_peppers {

void LeafBlowerMagnet::Initialize() {
  // The mover must sit on the same node. It is fetched before enabling, because the fixed step
  // uses it without a check.
  _collectHairsBroomMover = GetNode().Get<CollectLeavesBroomMover>();
  _enable = true;
}

void LeafBlowerMagnet::RemoveHairFromList(Collectibles& pepper) {
  const auto found = std::ranges::find(_currentCollectibles, Ref(pepper));
  // The pepper may not be listed, and erasing the end iterator is undefined.
  if (found != _currentCollectibles.end()) _currentCollectibles.erase(found);
}

void LeafBlowerMagnet::OnTriggerEnter(Collider& other) {
  if (auto* pepper = other.GetNode().Find<Collectibles>()) _currentCollectibles.emplace_back(pepper);
}

void LeafBlowerMagnet::OnTriggerExit(Collider& other) {
  if (auto* pepper = other.GetNode().Find<Collectibles>()) RemoveHairFromList(*pepper);
}

void LeafBlowerMagnet::OnFixedUpdate() {
  if (!_enable || !MagnetLaw::IsDue()) return;
  // A pinned pepper stays in the gust, to be blown once it is free again.
  std::erase_if(_currentCollectibles, [](Ref<Collectibles> pepper) { return !pepper; });
  for (const Ref<Collectibles>& pepper : _currentCollectibles) {
    if (!pepper->Rigidbody().IsKinematic()) kLaw.AttractOrRepel(pepper->Rigidbody(), GetNode().Position());
  }
  // Set after the purge, so peppers that no longer exist do not keep the particles going.
  _collectHairsBroomMover->PlayHairParticle(!_currentCollectibles.empty());
}

}  // namespace zestivo::collect_peppers
