/*
 * Drives the knife through cutting and then scraping. The pose animation ends in `ActivateInput`,
 * moving drags then run the cut, and its end calls `WaitForPepper`, which holds the knife until
 * the pepper calls `KnifeSetPosition`. `EndOfCutStage` hands the knife over to `ScrapeDrag`, which
 * moves the node itself while contacts flick seeds out. `_isCutStage` picks the stage,
 * `_isInputOn` tells whether drags are heard, and `_isKnifeActive` lets contacts count.
 */
#include "game/minigames/collect_seeds/collect_seeds_knife_controller.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/collect_seeds/collect_seeds_pepper_behaviour.h"
#include "game/minigames/collect_seeds/collect_seeds_seed_behaviour.h"

namespace zestivo::collect_seeds {
namespace {

// Compares squared lengths, so points less than 0.00001 apart count as one.
bool IsSamePlace(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b) < 1e-10f; }

}  // namespace

CollectSeedsKnifeController::CollectSeedsKnifeController(const Settings& settings)
    : MaxY(settings.max.y),
      MaxX(settings.max.x),
      MinY(settings.min.y),
      MinX(settings.min.x),
      _animator(settings.animator),
      _cutSpeed(settings.cutSpeed),
      _smooth(settings.smooth),
      _stepSize(settings.stepSize) {
  _animator->EventReached.Connect(this, &CollectSeedsKnifeController::OnAnimationEvent);
}

void CollectSeedsKnifeController::Initialize(CollectSeedsInputManager& input, PepperType type) {
  _inputManager = input;
  _isCutStage = true;
  _animator->SetTrigger(type == PepperType::Belly ? kCutBellyTrigger : kCutTrigger);
  _animator->SetFloat(kSpeed, kPoseSpeed);
}

void CollectSeedsKnifeController::ActivateInput() {
  if (_isCutStage) {
    RotateStart.Raise(true);
    // The cut stands at its first frame until a drag moves.
    _animator->SetFloat(kSpeed, 0);
  }
  _isInputOn = true;
  _inputManager->OnDrag.Connect(this, &CollectSeedsKnifeController::Drag);
  _inputManager->OnSelected.Connect(this, &CollectSeedsKnifeController::Touch);
  _inputManager->OnRelease.Connect(this, &CollectSeedsKnifeController::Release);
}

void CollectSeedsKnifeController::DeActivateInput() {
  // Must be off while the pepper opens, or `OnLateUpdate` would zero the pace that
  // `KnifeSetPosition` sets.
  _isInputOn = false;
  _inputManager->OnDrag.Disconnect(this, &CollectSeedsKnifeController::Drag);
  _inputManager->OnSelected.Disconnect(this, &CollectSeedsKnifeController::Touch);
  _inputManager->OnRelease.Disconnect(this, &CollectSeedsKnifeController::Release);
}

void CollectSeedsKnifeController::WaitForPepper() {
  RotateStart.Raise(false);
  DeActivateInput();
  _animator->SetFloat(kSpeed, 0);
  Pepper->DividePepper();
}

void CollectSeedsKnifeController::EndOfCutStage() {
  // Cleared before `ActivateInput`, which would otherwise ask the level to turn for the cut again.
  _isCutStage = false;
  // From here `ScrapeDrag` places the node, so the animator must no longer pose it.
  _animator->SetEnabled(false);
  ActivateInput();
}

void CollectSeedsKnifeController::Touch(const PointerEvent& event) {
  _initPos = Vec3(event.position, 0);
  VibrationManager::Vibrate(HapticKind::MediumImpact);
  if (!_isCutStage) _isKnifeActive = true;
}

void CollectSeedsKnifeController::Release() {
  VibrationManager::Vibrate(HapticKind::SoftImpact);
  if (_isCutStage) _animator->SetFloat(kSpeed, 0);
  _isKnifeActive = false;
}

void CollectSeedsKnifeController::Drag(const PointerEvent& event) {
  if (_isCutStage) {
    CutDrag(event);
  } else {
    ScrapeDrag(event);
  }
}

void CollectSeedsKnifeController::CutDrag(const PointerEvent& event) {
  if (IsSamePlace(event.position, Vec2(_initPos))) {
    _animator->SetFloat(kSpeed, 0);
  } else {
    _animator->SetFloat(kSpeed, _cutSpeed);
    // Gives the cut a grainy feel from the pointer's height: 4 and 6 tap softly, 9 taps harder,
    // and 7 or 7.5 not at all.
    if (std::fmod(event.position.y, 2.0f) == 0) {
      VibrationManager::Vibrate(HapticKind::SoftImpact);
    } else if (std::fmod(event.position.y, 3.0f) == 0) {
      VibrationManager::Vibrate(HapticKind::MediumImpact);
    }
  }
  _initPos = Vec3(event.position, 0);
}

void CollectSeedsKnifeController::ScrapeDrag(const PointerEvent& event) {
  // Also covers a finger that came down during the cut, when `Touch` leaves the flag off.
  _isKnifeActive = true;
  Node& knife = GetNode();
  const Vec3 p = knife.Position();
  _targetMovementPosition = {std::clamp(p.x + _stepSize * event.delta.x, MinX, MaxX),
                             std::clamp(p.y + _stepSize * event.delta.y, MinY, MaxY), p.z};
  // Goes part of the way to the target: at 60 frames a second and a `_smooth` of 10, a sixth. The
  // clamp keeps a long frame from overshooting.
  knife.SetPosition(p + (_targetMovementPosition - p) * std::clamp(Time::Delta() * _smooth, 0.0f, 1.0f));
}

// The cut goes on only in frames with a drag that moved: a finger that rests sends no drags at all, and would leave
// the last pace running.
void CollectSeedsKnifeController::OnLateUpdate() {
  if (_isCutStage && _isInputOn) _animator->SetFloat(kSpeed, 0);
}

void CollectSeedsKnifeController::Meet(Collider& other) {
  // Off throughout the cut, so the blade can pass the seeds without flicking them.
  if (!_isKnifeActive) return;
  auto* seed = other.GetNode().Find<CollectSeeds_SeedBehaviour>();
  // Contacts repeat while a seed stays in the trigger, and each seed may count just once.
  if (!seed || seed->IsCollected) return;
  seed->AddForce();
  Flicked.Raise(seed->GetNode());
}

void CollectSeedsKnifeController::OnAnimationEvent(const std::string& key) {
  if (key == kActivateInputEvent) {
    ActivateInput();
  } else if (key == kWaitForPepperEvent) {
    WaitForPepper();
  } else if (key == kEndOfCutStageEvent) {
    EndOfCutStage();
  }
}

}  // namespace zestivo::collect_seeds
