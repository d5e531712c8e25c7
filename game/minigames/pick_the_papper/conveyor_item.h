#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/haptics.h"
#include "game/framework/input/player_input_base.h"
#include "game/framework/utilities/tween_wrapper.h"

namespace zestivo::pick_the_papper {

/// Something that rides the line until it is tapped, then flies to the head and is gone.
/// Its node is a child of the line and has a rigid body.
class ConveyorItem : public PlayerInputBase {
 public:
  static constexpr float kFlightSeconds = 0.5f;

  /// The item that the collider belongs to, or null.
  static ConveyorItem* Of(const Collider& collider);

  /// Taps count from now on.
  virtual void OnInstaller(Node& target);
  bool IsSelected() const { return _selected; }
  /// Where its line will have carried it after so long.
  Vec3 PositionIn(float seconds) const;

  Ref<RigidBody> Rigidbody;
  bool IsShredding = false;

  Signal<> Picked;
  Signal<> Arrived;  ///< Just before it is deactivated.

 protected:
  explicit ConveyorItem(HapticKind tapHaptic) : _tapHaptic(tapHaptic) {}

 private:
  void OnObjectSelected(const PointerEvent&) override;
  void Arrive();

  HapticKind _tapHaptic;
  Ref<Node> _target;
  TweenWrapper _moveTween;
  bool _selected = false;
};

}  // namespace zestivo::pick_the_papper
