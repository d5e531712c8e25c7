/*
 * Carries an item from tap to head: the first valid tap starts a flight to the target, whose end
 * raises `Arrived` and deactivates the node.
 */
#include "game/minigames/pick_the_papper/conveyor_item.h"

#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/pick_the_papper/pick_the_odd_process_line.h"

namespace zestivo::pick_the_papper {

ConveyorItem* ConveyorItem::Of(const Collider& collider) { return collider.GetNode().Find<ConveyorItem>(); }

void ConveyorItem::OnInstaller(Node& target) {
  _target = target;
  Rigidbody = GetNode().Get<RigidBody>();
}

Vec3 ConveyorItem::PositionIn(float seconds) const {
  return GetNode().Position() + GetNode().Parent()->Get<PickTheOddProcessLine>().Velocity() * seconds;
}

void ConveyorItem::OnObjectSelected(const PointerEvent&) {
  // The target is tested first, so a tap before `OnInstaller` does not use up the selection.
  if (!_target || std::exchange(_selected, true)) return;
  // Kinematic during the flight, so that physics does not fight the tween.
  Rigidbody->Options.kinematic = true;
  VibrationManager::Vibrate(_tapHaptic);
  _moveTween.Cancel();
  _moveTween = Tween::Move(GetNode(), _target->Position(), kFlightSeconds).OnComplete(this, &ConveyorItem::Arrive);
  Picked.Raise();
}

void ConveyorItem::Arrive() {
  Arrived.Raise();
  Rigidbody->Options.kinematic = false;
  GetNode().SetActive(false);
}

}  // namespace zestivo::pick_the_papper
