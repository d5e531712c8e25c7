/*
 * Turns finger events into motion of the body, with particles and vibration along the way.
 * Selecting and dragging both end in Move, which measures how far the body lags behind the finger,
 * then sets a velocity and a rotation. Initialize subscribes to the input and Dispose undoes the
 * same three connections.
 */
#include "game/minigames/collect_peppers/collect_leaves_broom_mover.h"

#include "game/framework/haptics/vibration_manager.h"
#include "game/framework/input/input_position_util.h"

namespace zestivo::collect_peppers {
namespace {

constexpr float kStep = Time::kFixedStep;
constexpr float kMaxVelocity = 1500;
constexpr float kVibrationPause = 0.5f;
constexpr int kSweepParticles = 5;
constexpr int kHoldingParticles = 20;

// Measured from +z towards +x: (0, 0, 1) gives 0 and (1, 0, 0) gives 90 degrees.
float YawOf(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }

}  // namespace

float CollectLeavesBroomMover::GetDampenFactor(float dampening, float deltaTime) {
  // A negative dampening means none at all: the factor 1 covers the whole way in one step.
  return dampening < 0 ? 1 : Damp(dampening, deltaTime);
}

void CollectLeavesBroomMover::Initialize() {
  _settings.input->OnSelected.Connect(this, &CollectLeavesBroomMover::OnObjectSelected);
  _settings.input->OnDrag.Connect(this, &CollectLeavesBroomMover::OnObjectDragged);
  _settings.input->OnRelease.Connect(this, &CollectLeavesBroomMover::OnObjectReleased);
}

void CollectLeavesBroomMover::Dispose() {
  _settings.input->OnSelected.Disconnect(this, &CollectLeavesBroomMover::OnObjectSelected);
  _settings.input->OnDrag.Disconnect(this, &CollectLeavesBroomMover::OnObjectDragged);
  _settings.input->OnRelease.Disconnect(this, &CollectLeavesBroomMover::OnObjectReleased);
}

void CollectLeavesBroomMover::OnObjectSelected(const PointerEvent& event) {
  VibrationManager::Vibrate();
  Move(event.position);
}

void CollectLeavesBroomMover::OnObjectDragged(const PointerEvent& event) {
  if (_playHairParticle) _settings.particleSystem3->Emit(kHoldingParticles);
  VibrateNowAndThen();
  _settings.particleSystem1->Emit(kSweepParticles);
  _settings.particleSystem2->Emit(kSweepParticles);
  Move(event.position);
}

void CollectLeavesBroomMover::VibrateNowAndThen() {
  // Sets the flag and tests its old value in one go, so the first call vibrates and the rest
  // return until the tween clears it half a second later.
  if (std::exchange(_vibrating, true)) return;
  _playHairParticle ? VibrationManager::Vibrate(HapticKind::MediumImpact) : VibrationManager::Vibrate();
  _vibrateWaitTween = TweenExtension::GetWrapped(Tween::After(*this, kVibrationPause, [this] { _vibrating = false; }));
}

void CollectLeavesBroomMover::Move(Vec2 screenPosition) {
  const Vec3 toFinger = InputPositionUtil::ScreenToWorldPosition(screenPosition, *_settings.camera, kPlaneHeight) -
                        _settings.rigidbody->Position();
  // A finger that went down before play began grabs the broom with its first drag.
  if (!_posDifference) {
    // Keeps the gap between finger and body, so a grab doesn't make the broom jump. With the body
    // at x = 1 and the finger at 3 the gap is 2; when the finger moves to 5, the way is 4 - 2 = 2.
    _posDifference = toFinger;
    _settings.baseMagnet->Enable = true;
    Grabbed.Raise();
  }
  const Vec3 way = toFinger - *_posDifference;
  // A zero way has no direction to turn to. The grab itself always ends here, as its way is
  // exactly zero.
  if (way == kZero) return;
  Drive(way);
  Turn(way);
}

void CollectLeavesBroomMover::Drive(Vec3 way) {
  Vec3 velocity = way / kStep;
  // Both axes are divided by the larger excess, which keeps the direction: (3000, 600) becomes
  // (1500, 300). At least 1, so slower drags aren't sped up.
  const float excess = std::max({1.0f, std::abs(velocity.x) / kMaxVelocity, std::abs(velocity.z) / kMaxVelocity});
  velocity /= Vec3(excess, 1, excess);
  // At the far limit only the forward part is dropped, so the broom can still slide sideways or
  // come back.
  if (_settings.rigidbody->Position().z >= kFarthestZ && way.z >= 0) velocity.z = 0;
  _settings.rigidbody->SetVelocity(velocity * GetDampenFactor(kDampening, kStep));
}

void CollectLeavesBroomMover::Turn(Vec3 way) {
  Node& broom = GetNode();
  const float difference = DeltaAngle(YawOf(broom.Up()), YawOf(way));
  const float share = std::abs(difference * GetDampenFactor(_settings.rotationDampening, kStep));
  broom.SetRotation(Slerp(broom.Rotation(), AngleAxis(YawOf(way), kUp), share));
}

}  // namespace zestivo::collect_peppers
