/*
 * Turns a swipe on a bale into a slide along its axis, and runs the pig out once the level is won.
 * A drag sets the direction, SendRay finds what lies that way, one of the two Calculate methods
 * works out where the bale would stop, and MoveToPosition slides it there or refuses. The pieces
 * share the manager's IsMoveAllowed, which is false during a slide and stays false if that slide
 * completes the level.
 */
#include "game/minigames/block_puzzle/rescue_block_controller.h"

#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/block_puzzle/animal_rescue_level_behaviour.h"
#include "game/minigames/block_puzzle/animal_rescue_mini_game_manager.h"

namespace zestivo::block_puzzle {
namespace {

constexpr float kLeastMove = 0.5f;
constexpr float kRunSeconds = 0.5f;
constexpr float kTurnSeconds = 0.2f;

// Null when nothing lies within kRayLength. Only the nearest hit counts, so a bale hides whatever
// is behind it.
const Node* FirstHit(Vec3 from, Vec3 direction) {
  const std::optional<RayHit> hit =
      Physics::Raycast({.origin = from, .direction = direction}, {.maxDistance = RescueBlockController::kRayLength});
  return hit ? &hit->collider->GetNode() : nullptr;
}

AnimalRescueMiniGameManager& Manager() { return *AnimalRescueMiniGameManager::Instance; }

}  // namespace

// The later members read _settings because the parameter has been moved from by then; this relies
// on _settings being declared first.
RescueBlockController::RescueBlockController(Settings settings)
    : _settings(std::move(settings)),
      _orientation(_settings.orientation),
      _isAnimal(_settings.isAnimal),
      _size(_settings.size),
      _minimumDeltaToMove(Screen::Width() / 50) {}

void RescueBlockController::OnStart() {
  PlayerInputBase::OnStart();
  Level().CancelTween.Connect(*this, &RescueBlockController::CancelTween);
}

void RescueBlockController::OnObjectSelected(const PointerEvent&) {
  _answeredThisTouch = false;
  Touched.Raise();
}

void RescueBlockController::OnObjectDragged(const PointerEvent& event) {
  if (!Manager().IsMoveAllowed || _isAnimal) return;
  delta = {-event.delta.x, -event.delta.y, 0};
  const float along = _orientation == BlockOrientation::Horizontal ? event.delta.x : event.delta.y;
  // The swipe must be longer than a fiftieth of the screen's width: on a screen 1000 wide, 20 is
  // ignored and 21 counts. Movement across the axis is not looked at.
  if (std::abs(along) <= _minimumDeltaToMove) return;
  // The camera looks down with the door at the bottom of the screen: a swipe to the right moves towards -x, and one
  // up the screen towards -z.
  _directionFactor = along > 0 ? -1 : 1;
  SendRay(Axis());
}

void RescueBlockController::SendRay(Vec3 direction) {
  const Node* hit = FirstHit(GetNode().Position(), direction * static_cast<float>(_directionFactor));
  if (hit && hit->Tag() == "Block") {
    _objectOnTarget = hit->Find<RescueBlockController>();
    if (_objectOnTarget) {
      CalculateTargetPositionBlock();
      return;
    }
  } else if (hit && hit->Tag() == "Wall") {
    CalculateTargetPositionWall();
    return;
  }
  // Reached when the ray meets nothing, a block without a controller, or another tag such as the
  // door.
  Refuse();
}

void RescueBlockController::CalculateTargetPositionBlock() {
  const RescueBlockController& other = *_objectOnTarget;
  const bool isOtherVertical = other.Orientation() == BlockOrientation::Vertical;
  const bool isVertical = _orientation == BlockOrientation::Vertical;
  // Half the other block's extent along this axis: its half length if the two are parallel, half a
  // cell if it lies crosswise.
  _sizeFactor = isVertical == isOtherVertical ? other.Size() * kHalfCell : kHalfCell;
  // Where the other block rests: one that wiggles for a hint is only passing through.
  const Vec3 place = other.RestPosition();
  // The distance between the two centres when they touch, signed by direction. A bale of 2 moving
  // towards + against a parallel one of 3 stops 5 half cells before its centre; moving towards -,
  // reach is negative and it stops 5 half cells after it.
  const float reach = _directionFactor * (_sizeFactor + _size * kHalfCell);
  _targetMovementPosition = GetNode().LocalPosition();
  (isVertical ? _targetMovementPosition.z : _targetMovementPosition.x) = (isVertical ? place.z : place.x) - reach;
  MoveToPosition();
}

void RescueBlockController::CalculateTargetPositionWall() {
  const bool isVertical = _orientation == BlockOrientation::Vertical;
  const float low = isVertical ? kZmin : kXmin;
  const float high = isVertical ? kZmax : kXmax;
  const float end = _directionFactor > 0 ? high - _size * kHalfCell : low + _size * kHalfCell;
  // Starting from a wiggling position does no harm: the wiggle shifts only the coordinate that is
  // overwritten next.
  _targetMovementPosition = GetNode().LocalPosition();
  // To the nearest half unit, ties to the even one.
  (isVertical ? _targetMovementPosition.z : _targetMovementPosition.x) = std::nearbyint(end * 2) / 2;
  MoveToPosition();
}

void RescueBlockController::MoveToPosition() {
  // Measured from the resting place, so that a hint's wiggle can't pass for a move. A bale already
  // against its neighbour ends up here.
  if (glm::distance(_targetMovementPosition, RestPosition()) <= kLeastMove) {
    Refuse();
    return;
  }
  Level().HideTutorial();
  Level().CancelTutorialTween();
  VibrationManager::Vibrate(HapticKind::LightImpact);
  Manager().IsMoveAllowed = false;
  _answeredThisTouch = true;
  SlideStarted.Raise();
  Tween::MoveLocal(GetNode(), _targetMovementPosition, kSmoothDampTime).OnComplete(this, [this] {
    SlideEnded.Raise();
    // Returning early keeps input locked, so no bale can be moved while the pig leaves.
    if (Level().CheckIfLevelCompleted()) return;
    VibrationManager::Vibrate(HapticKind::Success);
    Manager().IsMoveAllowed = true;
  });
}

void RescueBlockController::Refuse() {
  // One touch sends many drag events; the flag lets the first answer through, and a slide counts
  // as one, so dragging on against the stop raises nothing.
  if (std::exchange(_answeredThisTouch, true)) return;
  Refused.Raise();
}

void RescueBlockController::CancelTween() {
  // _restPosition is only current during a wiggle. Without this check a bale that has since slid
  // would jump back to an old place.
  if (!_tweenId.IsActive()) return;
  _tweenId.Cancel();
  GetNode().SetLocalPosition(_restPosition);
}

Vec3 RescueBlockController::RestPosition() const {
  return _tweenId.IsActive() ? _restPosition : GetNode().LocalPosition();
}

bool RescueBlockController::SendRayFromPig() const {
  const Node* hit = FirstHit(GetNode().Position(), kForward);
  return hit && hit->Tag() == "Door";
}

void RescueBlockController::StartLevelCompletedSequence() {
  VibrationManager::Vibrate(HapticKind::Success);
  RunStarted.Raise();
  Tween::MoveZ(GetNode(), kExitZ, kRunSeconds).OnComplete(this, &RescueBlockController::PlayLastMovement);
}

void RescueBlockController::PlayLastMovement() {
  const Node& end = *_settings.animEndTransform;
  Tween::Rotate(GetNode(), end.Euler(), kTurnSeconds);
  // Turn and move run side by side for the same time; the level is completed when the move ends.
  Tween::Move(GetNode(), end.Position(), kTurnSeconds).OnComplete(this, [this] {
    Manager().CompleteLevel();
    if (_settings.pigAnim) _settings.pigAnim->SetTrigger("Finish");
  });
}

void RescueBlockController::PlayMoveItAnim() {
  // A second start would record a swayed position as the resting place.
  if (_tweenId.IsActive()) return;
  _restPosition = GetNode().LocalPosition();
  _tweenId = Tween::MoveLocal(GetNode(), _restPosition + Axis() * kWiggleDistance, kWiggleSeconds).PingPong();
}

}  // namespace zestivo::block_puzzle
