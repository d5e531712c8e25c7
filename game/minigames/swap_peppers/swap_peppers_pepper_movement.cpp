/*
 * Pointer events set a target point, and OnUpdate eases the pepper towards it. A release either
 * sends the pepper home or starts a trade, in which both peppers shrink, change parents and grow
 * back. While _nowSwapping is set, dragging, easing and further releases have no effect.
 */
#include "game/minigames/swap_peppers/swap_peppers_pepper_movement.h"

#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "game/framework/input/input_position_util.h"
#include "game/minigames/swap_peppers/swap_peppers_gameplay.h"

namespace zestivo::swap_peppers {
namespace {

constexpr float kShakeDegrees = 10;
constexpr float kShakeSeconds = 0.15f;
constexpr int kShakeRoundTrips = 2;

}  // namespace

void SwapPeppersPepperMovement::InitializeMovement(Colors color) {
  _beingControlled = false;
  // Centring comes first, because the home point is then read from the world position.
  // OnRightPosition is left alone, so a pepper that was locked when the level was built stays
  // locked.
  GetNode().SetLocalPosition(kZero);
  _initialPosition = _targetPosition = GetNode().Position();
  _velocity = kZero;
  _nowSwapping = false;
  _notClickable = false;
  _color = color;
}

Vec3 SwapPeppersPepperMovement::PointOf(const PointerEvent& event) const {
  return InputPositionUtil::ScreenToWorldPosition(event.position, *_settings.camera, kPositionY);
}

void SwapPeppersPepperMovement::OnObjectSelected(const PointerEvent& event) {
  if (OnRightPosition) return YouCanNotSelect();
  _targetPosition = PointOf(event);
  // A touch during a trade may change the target, but SpawnAgain overwrites it when the pepper has
  // grown back.
  if (!_nowSwapping) Lifted.Raise();
}

void SwapPeppersPepperMovement::OnObjectDragged(const PointerEvent& event) {
  if (!IsFree()) return;
  _beingControlled = true;
  _targetPosition = PointOf(event);
}

void SwapPeppersPepperMovement::OnUpdate() {
  if (!IsFree()) return;
  GetNode().SetPosition(SmoothDamp(GetNode().Position(), _targetPosition, _velocity, kSmoothDampTime, Time::Delta()));
}

// A pepper that is on its way to another slot, or locked, is let go of without effect: its slot is spoken for.
void SwapPeppersPepperMovement::OnObjectReleased(const PointerEvent&) {
  if (!IsFree()) return;
  _beingControlled = false;
  SwapPeppersPepperMovement& partner = _settings.gameplay->ReturnClosestPepper(_initialPosition, *this);
  if (&partner != this && partner.IsFree()) {
    targetPepper = partner;
    // Both slots are noted before either swap begins, so each pepper gets the other's slot.
    Node& mySlot = GetParent();
    Node& partnerSlot = partner.GetParent();
    // The completion check comes 0.4 seconds later, by which time the 0.2 second shrink should
    // have ended and set both lock flags.
    _settings.gameplay->CheckIfGameCompleted();
    Swap(partnerSlot);
    partner.Swap(mySlot);
  } else {
    _targetPosition = _initialPosition;
  }
  Dropped.Raise(partner);
}

void SwapPeppersPepperMovement::YouCanNotSelect() {
  // A second shake would take a tilted rotation for the rest pose and leave the pepper crooked.
  if (_notClickable) return;
  _notClickable = true;
  Refused.Raise();
  const Quat rest = GetNode().Rotation();
  Tween::Value(*this, 0.0f, kShakeDegrees, kShakeSeconds,
               [this, rest](float degrees) { GetNode().SetRotation(AngleAxis(degrees, kUp) * rest); })
      .Eased(_settings.curve)
      .PingPong(kShakeRoundTrips)
      .OnComplete(this, [this, rest] {
        GetNode().SetRotation(rest);
        _notClickable = false;
      });
}

void SwapPeppersPepperMovement::Swap(Node& targetObject) {
  _nowSwapping = true;
  Tween::Scale(GetNode(), 0, kShrinkSeconds).Eased(Ease::InBack).OnComplete(this, [this, target = Ref(targetObject)] {
    GetNode().SetParent(*target, Keep::LocalPlace);
    // This must follow SetParent, since the check looks at the current slot's rope, and precede
    // Moved, whose listeners ask whether the pepper is locked.
    OnRightPosition = IsOnRightColor();
    GetNode().SetLocalPosition(kZero);
    Moved.Raise();
    SpawnAgain();
  });
}

void SwapPeppersPepperMovement::SpawnAgain() {
  if (_settings.particle) {
    _settings.particle->GetNode().SetPosition(GetNode().Position());
    _settings.particle->Play();
  }
  Tween::Scale(GetNode(), 1, kGrowSeconds).Eased(Ease::OutBack).OnComplete(this, [this] {
    // Home and target both move to the new slot before easing resumes, or OnUpdate would pull the
    // pepper back to the old one.
    _initialPosition = _targetPosition = GetNode().Position();
    _velocity = kZero;
    _nowSwapping = false;
  });
}

bool SwapPeppersPepperMovement::IsOnRightColor() const {
  // The rope is the pepper's grandparent, above the slot. Without a rope component there, the
  // pepper does not lock.
  const SwapPeppersRope* rope = GetParent().Parent()->Find<SwapPeppersRope>();
  return rope && rope->Color() == _color;
}

}  // namespace zestivo::swap_peppers
