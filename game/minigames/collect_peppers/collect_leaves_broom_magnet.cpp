/*
 * Keeps a list of peppers inside the broom's trigger and pulls them on the steps when the magnet
 * law is due. Entries leave the list when they exit, come close, turn kinematic or are removed by
 * a caller. Whether any remain decides if the mover shows its holding effect.
 */
#include "game/minigames/collect_peppers/collect_leaves_broom_magnet.h"

#include "engine/physics/colliders.h"

namespace zestivo::collect_peppers {
namespace {

constexpr float kCloseDistance = 2;
constexpr float kEmpoweredForce = 300;
constexpr float kEmpoweredRadius = 12;

}  // namespace

void CollectLeavesBroomMagnet::Initialize() {
  // The mover has to be on this node before Initialize is called.
  _collectHairsBroomMover = GetNode().Get<CollectLeavesBroomMover>();
  _enable = true;
}

void CollectLeavesBroomMagnet::RemoveHairFromList(Collectibles& pepper) {
  std::erase(_currentCollectibles, Ref(pepper));
}

void CollectLeavesBroomMagnet::EmpowerMagnet() {
  _law.force = kEmpoweredForce;
  GetNode().Get<SphereCollider>().SetRadius(kEmpoweredRadius);
}

void CollectLeavesBroomMagnet::OnTriggerEnter(Collider& other) {
  auto* pepper = other.GetNode().Find<Collectibles>();
  // Only an entry event adds a pepper, so one dropped for being close isn't pulled again until it
  // enters anew.
  if (pepper && !IsClose(*pepper)) _currentCollectibles.emplace_back(pepper);
}

void CollectLeavesBroomMagnet::OnTriggerExit(Collider& other) {
  if (auto* pepper = other.GetNode().Find<Collectibles>()) RemoveHairFromList(*pepper);
}

void CollectLeavesBroomMagnet::OnFixedUpdate() {
  if (!_enable || !MagnetLaw::IsDue()) return;
  std::erase_if(_currentCollectibles, [this](Ref<Collectibles> pepper) {
    return !pepper || pepper->Rigidbody().IsKinematic() || IsClose(*pepper);
  });
  for (const Ref<Collectibles>& pepper : _currentCollectibles) {
    _law.AttractOrRepel(pepper->Rigidbody(), GetNode().Position());
  }
  // Runs after the pruning, so a list of close peppers only counts as empty.
  _collectHairsBroomMover->PlayHairParticle(!_currentCollectibles.empty());
}

bool CollectLeavesBroomMagnet::IsClose(const Collectibles& pepper) const {
  return glm::distance(pepper.GetNode().Position(), GetNode().Position()) <= kCloseDistance;
}

}  // namespace zestivo::collect_peppers
